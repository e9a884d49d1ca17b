/*
 * Five language namespaces each expose an identically named function that returns a reference to
 * one function-local static constexpr AgreementPdfTexts. A caller picks a language by which
 * namespace it qualifies, and every call for that language yields the same object. Being
 * constexpr, each table is fixed at compile time and lives for the whole program, so the returned
 * reference never dangles. The pageOf label keeps the literal tokens {page} and {pages} for
 * whatever formats the footer.
 */
#include "agreement/AgentAgreement.h"

// The words around the agreement in its signed PDF, one table per language.

namespace lumivra {

namespace content_en {
const AgreementPdfTexts &agreementPdfTexts()
{
    // Designated initializers must follow the member declaration order of AgreementPdfTexts, so a
    // new or moved field has to sit at the same position in all five tables or that table fails to
    // compile.
    static constexpr AgreementPdfTexts kTexts = {
        .title = "Referral Agreement",
        .signerHeading = "Agent details",
        .legalName = "Legal name",
        .email = "Email",
        .phone = "Phone",
        .address = "Physical address",
        .territory = "Country / territory",
        .signatureHeading = "Signature",
        .signature = "Signed electronically by",
        .signedOn = "Signed on",
        .documentId = "Document ID",
        .electronicNote = "The Agent signed this Agreement in the Lumivra app by typing their full legal name. "
                          "This electronic signature has the same effect as a handwritten signature.",
        .pageOf = "Page {page} of {pages}",
    };
    // Every call hands back the same shared constant table rather than building a new one, so the
    // cost of choosing labels is only the function call.
    return kTexts;
}
} // namespace content_en

namespace content_es {
const AgreementPdfTexts &agreementPdfTexts()
{
    static constexpr AgreementPdfTexts kTexts = {
        .title = "Acuerdo de referidos",
        .signerHeading = "Datos del agente",
        .legalName = "Nombre legal",
        .email = "Correo electrónico",
        .phone = "Teléfono",
        .address = "Dirección física",
        .territory = "País o territorio",
        .signatureHeading = "Firma",
        .signature = "Firmado electrónicamente por",
        .signedOn = "Fecha de firma",
        .documentId = "ID del documento",
        .electronicNote = "El Agente firmó este Acuerdo en la aplicación Lumivra escribiendo su nombre legal completo. "
                          "Esta firma electrónica tiene el mismo efecto que una firma manuscrita.",
        .pageOf = "Página {page} de {pages}",
    };
    return kTexts;
}
} // namespace content_es

namespace content_af {
const AgreementPdfTexts &agreementPdfTexts()
{
    // Each electronicNote is two adjacent literals that the compiler joins; the space at the end
    // of the first piece is the only thing separating the words across that join, and every table
    // here relies on it.
    static constexpr AgreementPdfTexts kTexts = {
        .title = "Verwysingsooreenkoms",
        .signerHeading = "Agent se besonderhede",
        .legalName = "Wettige naam",
        .email = "E-pos",
        .phone = "Telefoon",
        .address = "Fisiese adres",
        .territory = "Land of gebied",
        .signatureHeading = "Handtekening",
        .signature = "Elektronies onderteken deur",
        .signedOn = "Onderteken op",
        .documentId = "Dokument-ID",
        .electronicNote = "Die Agent het hierdie Ooreenkoms in die Lumivra-toep onderteken deur hul volle wettige naam "
                          "in te tik. Hierdie elektroniese handtekening het dieselfde effek as 'n handgeskrewe handtekening.",
        .pageOf = "Bladsy {page} van {pages}",
    };
    return kTexts;
}
} // namespace content_af

namespace content_zu {
const AgreementPdfTexts &agreementPdfTexts()
{
    // The same two tokens {page} and {pages} appear in every table; only the words around them and
    // their spelling change, as in the Zulu form 'Ikhasi {page} kwangu-{pages}'.
    static constexpr AgreementPdfTexts kTexts = {
        .title = "Isivumelwano Sokudlulisela",
        .signerHeading = "Imininingwane yomenzeli",
        .legalName = "Igama elisemthethweni",
        .email = "I-imeyili",
        .phone = "Ucingo",
        .address = "Ikheli lendawo",
        .territory = "Izwe / indawo",
        .signatureHeading = "Isiginesha",
        .signature = "Kusayinwe ngobuchwepheshe ngu",
        .signedOn = "Kusayinwe mhla",
        .documentId = "I-ID yomqulu",
        .electronicNote = "UMenzeli usayine lesi Sivumelwano ku-app ye-Lumivra ngokuthayipha igama lakhe eliphelele "
                          "elisemthethweni. Le siginesha ye-elekthronikhi inomphumela ofana nowesiginesha ebhalwe ngesandla.",
        .pageOf = "Ikhasi {page} kwangu-{pages}",
    };
    return kTexts;
}
} // namespace content_zu

namespace content_st {
const AgreementPdfTexts &agreementPdfTexts()
{
    // All five tables set the same members in the same order, so a further language follows this
    // shape inside its own namespace with its own agreementPdfTexts.
    static constexpr AgreementPdfTexts kTexts = {
        .title = "Tumellano ya ho Romela",
        .signerHeading = "Dintlha tsa moemedi",
        .legalName = "Lebitso la semolao",
        .email = "Imeile",
        .phone = "Founu",
        .address = "Aterese ya bodulo",
        .territory = "Naha / sebaka",
        .signatureHeading = "Tshaeno",
        .signature = "E saennwe ka elektroniki ke",
        .signedOn = "E saennwe ka",
        .documentId = "ID ya tokomane",
        .electronicNote = "Moemedi o saenne Tumellano ena ho app ya Lumivra ka ho thaepa lebitso la hae le feletseng la "
                          "semolao. Tshaeno ena ya elektroniki e na le matla a tshwanang le a tshaeno e ngotsweng ka letsoho.",
        .pageOf = "Leqephe {page} ho {pages}",
    };
    return kTexts;
}
} // namespace content_st

} // namespace lumivra
