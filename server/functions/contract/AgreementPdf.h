#pragma once

#include "functions/contract/TrueTypeFont.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

namespace lumivra::functions::contract {

// What a signer typed into the agreement (checked and trimmed).
struct AgreementSigner {
    QString legalName;
    QString email;
    QString phone;
    QString address; // may hold line breaks
    QString territory;
    QString signatureText;
};

// The fonts of the agreement's PDF, read once per process from `fontDir`
// (DejaVuSans.ttf and DejaVuSans-Bold.ttf). Null with `error` set when missing.
struct AgreementFonts {
    std::shared_ptr<const TrueTypeFont> regular;
    std::shared_ptr<const TrueTypeFont> bold;
};
std::optional<AgreementFonts> agreementFonts(const QString &fontDir, QString *error);

// The signed referral agreement as a PDF in `language`: the signer's details,
// every section of the agreement, the typed signature, the signing time (UTC)
// and the document id, with the id and page numbers on every page.
QByteArray renderAgreementPdf(const AgreementFonts &fonts, const AgreementSigner &signer, const QString &language,
                              const QString &documentId, const QDateTime &signedAt);

} // namespace lumivra::functions::contract
