#pragma once

#include "app/ServerContext.h"
#include "functions/FunctionContext.h"
#include "functions/FunctionResult.h"
#include "functions/contract/AgreementPdf.h"

#include <QJsonObject>

namespace lumivra::functions::contract {

// Registers "contract-pdf".
void registerContractFunctions(ServerContext server);

// The signer's details from a "contract-pdf" body, trimmed and checked: the
// required ones present, lengths within limits, no control characters (line
// breaks only in the address), and the signature the legal name as typed
// (case and spacing aside). Throws FunctionError(400) with a readable reason.
AgreementSigner readSigner(const QJsonObject &body);

// Signed links to a signed agreement's PDF stay valid that long.
inline constexpr int kSignedLinkSeconds = 3600;
// Signatures one signer may make in an hour (each writes a PDF).
inline constexpr int kSignaturesPerHour = 20;

} // namespace lumivra::functions::contract
