/*
 * Handles "contract-pdf". readSigner checks and normalises the signer's typed details. contractPdf
 * then checks the language, loads the fonts, and asks the database in one query for the caller's
 * recent signature count, profile language, a new document id and the current time before
 * rendering the agreement. The PDF file and its signed_contracts row are written in one service
 * transaction. On a failure the stored file is removed if the commit was never sent, and the
 * caller gets an error. On success the caller gets a time-limited signed link and the document id.
 * One ContractService, built at registration, is shared read-only by every call.
 */
#include "functions/contract/ContractFunctions.h"

#include "config/ServerConfig.h"
#include "functions/FunctionRegistry.h"
#include "functions/account/FunctionInput.h"
#include "storage/ObjectFiles.h"
#include "storage/ServerObjects.h"
#include "storage/SignedLink.h"

#include <QDateTime>
#include <QRegularExpression>

#include <memory>

namespace lumivra::functions::contract {

namespace {

// Each agreement PDF is stored in this bucket as signerId/documentId.pdf.
const QString kBucket = QStringLiteral("signed-contracts");
// Language codes a request may name; a profile language is used as stored, without this check.
const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("af"), QStringLiteral("zu"),
                             QStringLiteral("st")};

// What the handlers of one request thread share.
struct ContractService {
    // A copy of the server configuration taken at registration.
    config::ServerConfig config;
    storage::ObjectFiles files;
    storage::SignedLink links;
};

// Counts Unicode code points, so a character outside the Basic Multilingual Plane, such as most
// emoji, counts as 1 rather than its 2 UTF-16 units.
qsizetype characters(const QString &text) { return text.toUcs4().size(); }

// Control characters, and the invisible marks that reorder text (which could make
// a signature read differently from what was typed).
bool hasForbiddenCharacters(const QString &text, bool lineBreaks)
{
    // Refused: C0 controls, DEL and C1 controls, the line and paragraph separators, the
    // bidirectional embedding, override and isolate marks, the left-to-right and right-to-left
    // marks, and the byte order mark.
    for (const char32_t c : text.toUcs4()) {
        // Only "\n" is spared; a lone "\r" is still refused even where line breaks are allowed.
        if (c == U'\n' && lineBreaks) {
            continue;
        }
        if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e)
            || (c >= 0x2066 && c <= 0x2069) || c == 0x200e || c == 0x200f || c == 0xfeff) {
            return true;
        }
    }
    return false;
}

QString field(const QJsonObject &body, const QString &key, const QString &label, bool lineBreaks = false)
{
    QString value = account::text(body, key);
    if (lineBreaks) {
        // Windows line breaks become "\n" before the check, so an address typed with them is not
        // refused for its "\r".
        value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    // Trimming comes before the check, so leading or trailing line breaks, tabs and spaces never
    // cause a refusal.
    value = value.trimmed();
    if (hasForbiddenCharacters(value, lineBreaks)) {
        throw FunctionError(400, QStringLiteral("%1 contains characters that are not allowed.").arg(label));
    }
    return value;
}

// Case and runs of spaces aside, as people type names.
QString comparable(const QString &name) { return name.simplified().toCaseFolded(); }

} // namespace

AgreementSigner readSigner(const QJsonObject &body)
{
    AgreementSigner signer{
        .legalName = field(body, QStringLiteral("legalName"), QStringLiteral("The legal name")),
        .email = field(body, QStringLiteral("email"), QStringLiteral("The email address")),
        .phone = field(body, QStringLiteral("phone"), QStringLiteral("The phone number")),
        .address = field(body, QStringLiteral("address"), QStringLiteral("The address"), true),
        .territory = field(body, QStringLiteral("territory"), QStringLiteral("The territory")),
        .signatureText = field(body, QStringLiteral("signatureText"), QStringLiteral("The signature")),
    };
    // Lengths are checked on the trimmed values; the legal name is simplified only after all
    // checks pass.
    if (characters(signer.legalName) < 2 || characters(signer.legalName) > 120) {
        throw FunctionError(400, QStringLiteral("Enter your full legal name (2 to 120 characters)."));
    }
    // Only the shape is checked: exactly one "@", no whitespace, and a dot with text on both sides
    // after the "@".
    static const QRegularExpression emailShape(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    if (characters(signer.email) > 254 || !emailShape.match(signer.email).hasMatch()) {
        throw FunctionError(400, QStringLiteral("Enter a valid email address."));
    }
    if (characters(signer.phone) > 40) {
        throw FunctionError(400, QStringLiteral("The phone number can have at most 40 characters."));
    }
    // At most five "\n", so six lines.
    if (characters(signer.address) > 300 || signer.address.count(QLatin1Char('\n')) > 5) {
        throw FunctionError(400, QStringLiteral("The address can have at most 300 characters on 6 lines."));
    }
    if (characters(signer.territory) < 2 || characters(signer.territory) > 100) {
        throw FunctionError(400,
                            QStringLiteral("Enter the country or territory you operate from (2 to 100 characters)."));
    }
    // A signature needs at least 4 characters, so a short mark or initials alone are refused.
    if (characters(signer.signatureText) <= 3 || characters(signer.signatureText) > 120) {
        throw FunctionError(400, QStringLiteral("Type your full legal name to sign."));
    }
    // "Ana  María" signed as "ana maría" passes, since both simplify and case-fold to the same
    // text.
    if (comparable(signer.signatureText) != comparable(signer.legalName)) {
        throw FunctionError(400, QStringLiteral("Your signature must match your legal name."));
    }
    // Stored and printed with single spaces, so the PDF shows name and signature in the same form.
    signer.legalName = signer.legalName.simplified();
    signer.signatureText = signer.signatureText.simplified();
    return signer;
}

namespace {

QCoro::Task<FunctionResult> contractPdf(FunctionContext ctx, std::shared_ptr<const ContractService> service)
{
    const QJsonObject body = ctx.object();
    const AgreementSigner signer = readSigner(body);
    const std::optional<QString> askedLanguage = account::optionalText(body, QStringLiteral("language"));
    // An absent language is allowed and falls back to the profile's below.
    if (askedLanguage && !kLanguages.contains(*askedLanguage)) {
        throw FunctionError(400, QStringLiteral("This language is not offered."));
    }
    QString fontError;
    // Fonts are checked before any database work, so a missing font leaves no row and uses up no
    // signature slot.
    const std::optional<AgreementFonts> fonts = agreementFonts(service->config.pdfFontDir, &fontError);
    if (!fonts) {
        qWarning("contract-pdf: %s", qPrintable(fontError));
        throw FunctionError(500, QStringLiteral("The agreement could not be written as a PDF. Please try again later."));
    }

    // The signer is the caller; the body never names them.
    const QString signerId = ctx.userId();
    // One round trip gives the caller's signatures in the past hour, their preferred language, a
    // fresh UUID for the document, and the database's current UTC time with milliseconds.
    const db::PgResult facts = co_await account::callService(
        ctx,
        "select (select count(*) from public.signed_contracts where signer_id = $1"
        "          and signed_at > now() - interval '1 hour')::int,"
        "       (select preferred_language from public.profiles where id = $1),"
        "       gen_random_uuid()::text,"
        "       to_char(now() at time zone 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')",
        db::params(signerId));
    // With kSignaturesPerHour 20, a 21st signature within an hour is refused; only committed
    // signatures count.
    if (facts.integer(0, 0) >= kSignaturesPerHour) {
        throw FunctionError(429, QStringLiteral("Too many signatures in a short time. Please try again later."), 3600);
    }
    // The language asked for (the one the agreement was read in), else the profile's.
    const QString profileLanguage = facts.isNull(0, 1) ? QStringLiteral("en") : facts.text(0, 1);
    const QString language = askedLanguage.value_or(profileLanguage);
    const QString documentId = facts.text(0, 2);
    const QString signedAtText = facts.text(0, 3);
    // The same text is parsed for the PDF and inserted as signed_at, so both carry the one
    // database time.
    const QDateTime signedAt = QDateTime::fromString(signedAtText, Qt::ISODateWithMs);
    const QByteArray pdf = renderAgreementPdf(*fonts, signer, language, documentId, signedAt);

    // The file, its catalogue row and the signature commit together or not at all.
    const QString name = signerId + QLatin1Char('/') + documentId + QStringLiteral(".pdf");
    const QString path = kBucket + QLatin1Char('/') + name;
    db::Transaction tx;
    QString version;
    // Set just before commit, so a failure during commit can be told apart from an earlier one.
    bool commitSent = false;
    std::optional<db::DbError> failure;
    bool fileFailed = false;
    try {
        tx = co_await ctx.serviceTransaction();
        // version stays empty until the file is stored, and it is what names the file for removal.
        version = co_await storage::insertServerObject(tx, service->files, kBucket, name, signerId, pdf,
                                                       QByteArrayLiteral("application/pdf"));
        co_await tx.exec("insert into public.signed_contracts (id, signer_id, contract_type, legal_name, email, phone,"
                         " address, territory, signature_text, pdf_path, signed_at, language)"
                         " values ($1, $2, 'agent_referral', $3, $4, $5, $6, $7, $8, $9, $10::timestamptz, $11)",
                         db::params(documentId, signerId, signer.legalName, signer.email, signer.phone, signer.address,
                                    signer.territory, signer.signatureText, path, signedAtText, language));
        commitSent = true;
        co_await tx.commit();
    } catch (const db::DbError &caught) {
        failure = caught;
    } catch (const std::runtime_error &) {
        fileFailed = true;
    }
    if (failure || fileFailed) {
        co_await tx.rollback();
        // After a failed commit the outcome is unknown; reconciliation keeps the
        // file if the row made it, and removes it otherwise.
        if (!version.isEmpty() && !commitSent) {
            // A failure before the commit was sent leaves no row, so the stored file is removed
            // here; after a failed commit it is left as the comment above says.
            service->files.remove(version);
        }
        if (fileFailed) {
            throw FunctionError(500, QStringLiteral("The signed agreement could not be stored. Please try again."));
        }
        // Reached only with a database error, which is rethrown in readable form.
        account::rethrowReadable(*failure);
    }

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The link stays valid for kSignedLinkSeconds, one hour from now.
    const QByteArray token = service->links.sign(kBucket, name, now + kSignedLinkSeconds, now);
    const QString url = ctx.server().publicUrl() + QStringLiteral("/storage/v1")
                        + QString::fromLatin1(storage::SignedLink::path(kBucket, name, token));
    co_return FunctionResult::ok(QJsonObject{{QStringLiteral("signedUrl"), url}, {QStringLiteral("id"), documentId}});
}

} // namespace

void registerContractFunctions(ServerContext server)
{
    // Built once at registration and shared by every call through the lambda's copy of the shared
    // pointer.
    auto service = std::make_shared<const ContractService>(ContractService{
        .config = server.config(),
        .files = storage::ObjectFiles(server.config().dataDir + QStringLiteral("/storage")),
        .links = storage::SignedLink(server.config().jwtSecret),
    });
    server.functions().add(QStringLiteral("contract-pdf"),
                           [service](FunctionContext ctx) { return contractPdf(std::move(ctx), service); });
}

} // namespace lumivra::functions::contract
