/*
 * Supplies the suggestions box texts in five languages: English, Spanish, Afrikaans, isiZulu and
 * Sesotho. They sit in one LocalizedMap keyed by language code. Each entry fills every field of
 * SuggestionsBoxContent with designated initializers, so each language has a heading, an intro
 * line, an input hint, two error messages, a success note and the send label.
 */
#include "features/shared/suggestions_box/content/SuggestionsBoxContent.h"

namespace lumivra {

// Returns the shared table by reference, so every caller reads the same instance. Choosing an
// entry for the current language is left to the lookup helpers around LocalizedMap.
const LocalizedMap<SuggestionsBoxContent> &suggestionsBoxContent()
{
    // Function-local static, built once on the first call; C++ makes that first initialisation
    // happen only once even if several threads call at the same time. The designated initializers
    // must keep the field order of SuggestionsBoxContent, or the code does not compile. A new
    // language needs all seven fields, because any field left out stays an empty QString.
    static const LocalizedMap<SuggestionsBoxContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Suggestions box"),
          .intro = QStringLiteral("Got an idea, or something we could improve? Let us know below."),
          .hint = QStringLiteral("Type your suggestion..."),
          .messageRequired = QStringLiteral("Type a message first."),
          .sendFailed = QStringLiteral("Could not send. Please try again."),
          .sent = QStringLiteral("Thanks! Your suggestion has been sent."),
          .send = QStringLiteral("Send")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Buzón de sugerencias"),
          .intro = QStringLiteral("¿Tienes una idea o algo que podríamos mejorar? Cuéntanoslo aquí abajo."),
          .hint = QStringLiteral("Escribe tu sugerencia..."),
          .messageRequired = QStringLiteral("Escribe un mensaje primero."),
          .sendFailed = QStringLiteral("No se pudo enviar. Inténtalo de nuevo."),
          .sent = QStringLiteral("¡Gracias! Tu sugerencia se ha enviado."),
          .send = QStringLiteral("Enviar")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Voorstelbus"),
          .intro = QStringLiteral("Het jy 'n idee, of iets wat ons kan verbeter? Laat weet ons hieronder."),
          .hint = QStringLiteral("Tik jou voorstel..."),
          .messageRequired = QStringLiteral("Tik eers 'n boodskap."),
          .sendFailed = QStringLiteral("Kon nie stuur nie. Probeer asseblief weer."),
          .sent = QStringLiteral("Dankie! Jou voorstel is gestuur."),
          .send = QStringLiteral("Stuur")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Ibhokisi leziphakamiso"),
          .intro = QStringLiteral("Unombono, noma kukhona esingakwenza kangcono? Sitshele ngezansi."),
          .hint = QStringLiteral("Bhala isiphakamiso sakho..."),
          .messageRequired = QStringLiteral("Qala ngokubhala umlayezo."),
          .sendFailed = QStringLiteral("Akuthunyelwanga. Sicela uzame futhi."),
          .sent = QStringLiteral("Siyabonga! Isiphakamiso sakho sithunyelwe."),
          .send = QStringLiteral("Thumela")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Lebokose la ditlhahiso"),
          .intro = QStringLiteral("Na o na le mohopolo, kapa ho na le seo re ka se ntlafatsang? Re tsebise ka tlase mona."),
          .hint = QStringLiteral("Ngola tlhahiso ya hao..."),
          .messageRequired = QStringLiteral("Ngola molaetsa pele."),
          .sendFailed = QStringLiteral("Ha re a kgona ho e romela. Ka kopo leka hape."),
          .sent = QStringLiteral("Re a leboha! Tlhahiso ya hao e rometswe."),
          .send = QStringLiteral("Romela")}},
    };
    // The reference stays valid until program exit, because the map is static.
    return content;
}

} // namespace lumivra
