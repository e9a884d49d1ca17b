#pragma once

#include "app/ServerContext.h"
#include "config/NiloSettings.h"
#include "functions/FunctionContext.h"
#include "functions/FunctionResult.h"
#include "functions/nilo/ReferencePictures.h"
#include "functions/nilo/TutorProvider.h"

#include <memory>

namespace lumivra::functions::nilo {

// Registers "gemini-proxy", the study assistant Nilo, with the provider the
// settings choose (the offline tutor by default).
void registerNilo(ServerContext server);

// The tutor the settings ask for.
std::shared_ptr<TutorProvider> makeTutor(const config::NiloSettings &settings);

// Reads and checks a "gemini-proxy" body: 400 for a malformed one or an
// unknown mode or language, 413 past a limit. Nothing is sent anywhere yet.
TutorRequest readTutorRequest(const QJsonObject &body, const config::NiloSettings &limits);

// "gemini-proxy": a signed-in student's conversation in, Nilo's next turn out
// ({"text"} and maybe {"referenceImage": {"src", "title"}}).
QCoro::Task<FunctionResult> answerStudent(FunctionContext ctx, std::shared_ptr<TutorProvider> tutor,
                                          std::shared_ptr<ReferencePictures> pictures);

} // namespace lumivra::functions::nilo
