/*
 * Renders the signed referral agreement as a PDF. Fonts are loaded once per path and shared
 * between threads. renderAgreementPdf feeds the title, the signer's details, every step and
 * section of the agreement text for the language, and the signature block, in that order, as
 * styled paragraphs to a PdfDocument, and returns the bytes it writes.
 */
#include "functions/contract/AgreementPdf.h"

#include "agreement/AgentAgreement.h"
#include "functions/contract/PdfDocument.h"

#include <QDir>
#include <QHash>
#include <QMutex>

namespace lumivra::functions::contract {

namespace {

// Lookup, load and insert all run under one lock, so concurrent first requests for a path parse
// the font once while the others wait.
std::shared_ptr<const TrueTypeFont> cachedFont(const QString &path, QString *error)
{
    // Every request thread shares the parsed fonts; a failed load is not kept,
    // so fonts installed later are found.
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const TrueTypeFont>> fonts;
    const QMutexLocker lock(&mutex);
    if (const auto found = fonts.constFind(path); found != fonts.constEnd()) {
        return *found;
    }
    auto font = TrueTypeFont::load(path, error);
    if (font) {
        fonts.insert(path, font);
    }
    return font;
}

// Agreement texts are UTF-8 C strings, and each passes through this before reaching the PDF.
QString utf8(const char *text) { return QString::fromUtf8(text); }

} // namespace

std::optional<AgreementFonts> agreementFonts(const QString &fontDir, QString *error)
{
    const QDir dir(fontDir);
    // Both fonts are asked for even when the first fails.
    AgreementFonts fonts{.regular = cachedFont(dir.filePath(QStringLiteral("DejaVuSans.ttf")), error),
                         .bold = cachedFont(dir.filePath(QStringLiteral("DejaVuSans-Bold.ttf")), error)};
    // Either font missing fails the whole set.
    if (!fonts.regular || !fonts.bold) {
        return std::nullopt;
    }
    return fonts;
}

QByteArray renderAgreementPdf(const AgreementFonts &fonts, const AgreementSigner &signer, const QString &language,
                              const QString &documentId, const QDateTime &signedAt)
{
    // The same language code picks both the labels and the agreement text.
    const std::string code = language.toStdString();
    const AgreementPdfTexts &texts = agreementPdfTextsFor(code);
    // Shown in UTC whatever the zone of signedAt, as year-month-day, hours:minutes and the word
    // UTC.
    const QString signedOn = signedAt.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
    using Style = PdfDocument::Style;

    PdfDocument pdf(fonts.regular, fonts.bold);
    // The footer gets the document id line and the page-count label.
    pdf.setFooter(utf8(texts.documentId) + QStringLiteral(": ") + documentId, utf8(texts.pageOf));
    pdf.paragraph(utf8(texts.title), Style::Title);
    pdf.paragraph(utf8(texts.documentId) + QStringLiteral(": ") + documentId, Style::Small);

    const auto field = [&](const char *label, const QString &value) {
        // An empty value prints as an em dash, so a blank optional field such as the phone shows
        // visibly after its label.
        pdf.paragraph(utf8(label) + QStringLiteral(": ") + (value.isEmpty() ? QStringLiteral("—") : value), Style::Body);
    };
    pdf.paragraph(utf8(texts.signerHeading), Style::Heading);
    field(texts.legalName, signer.legalName);
    field(texts.email, signer.email);
    field(texts.phone, signer.phone);
    field(texts.address, signer.address);
    field(texts.territory, signer.territory);

    for (const ContractStep &step : agentContractFor(code)) {
        pdf.paragraph(utf8(step.title), Style::Heading);
        for (const ContractSection &section : step.sections) {
            pdf.paragraph(utf8(section.title), Style::Subheading);
            for (const char *paragraph : section.paragraphs) {
                pdf.paragraph(utf8(paragraph), Style::Body);
            }
            for (const char *bullet : section.bullets) {
                // Bullets use the body style with a "•" marker.
                pdf.paragraph(utf8(bullet), Style::Body, 14, QStringLiteral("•"));
            }
        }
    }

    pdf.space(10);
    pdf.paragraph(utf8(texts.signatureHeading), Style::Heading);
    pdf.paragraph(utf8(texts.signature) + QStringLiteral(": ") + signer.signatureText, Style::Strong);
    field(texts.signedOn, signedOn);
    field(texts.documentId, documentId);
    pdf.paragraph(utf8(texts.electronicNote), Style::Small);
    // The write call gets the title joined to the signer's legal name, plus the signing time.
    return pdf.write(utf8(texts.title) + QStringLiteral(" — ") + signer.legalName, signedAt);
}

} // namespace lumivra::functions::contract
