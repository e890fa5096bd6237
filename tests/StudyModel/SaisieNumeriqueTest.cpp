// What a number field accepts: a text is taken exactly as typed or refused
// with a message naming the field and its range; while typing, a text that
// more digits can still make a value is incomplete, never silently changed.
#include "StudyModel/Engine/SaisieNumerique.h"

#include <gtest/gtest.h>

namespace {

const TPlageSaisie kDebit = TPlageSaisie::De(QStringLiteral("Débit"), 1, 70000, QStringLiteral("m3/h"));
// The least value is 80, so while typing, "8" can still become 80 to 89 and counts as incomplete.
// "5" is refused at once: 50 to 59 are too small and 500 or more too large.
const TPlageSaisie kManchon = TPlageSaisie::De(QStringLiteral("Profondeur manchon"), 80, 300, QStringLiteral("mm"));
// The last argument allows one decimal. With it, either a comma or a point is accepted as the
// separator, the study text always uses a point, and the range text says "un nombre" rather than
// "un nombre entier".
const TPlageSaisie kPente = TPlageSaisie::De(QStringLiteral("Inclin. toiture"), 0, 90, QStringLiteral("degrés"), 1);

} // namespace

// Each text is judged twice: by AvisFrappe while typing and by AvisSaisie once the text is final.
// The two differ only on texts that more digits could still complete (here "", "8" and "12,"),
// which are incomplete while typing and refused at the end.
TEST(SaisieNumerique, AccepteeTelleQueTapeeOuRefuseeAvecSaRaison)
{
    using E = TEtatSaisie;
    struct Cas {
        const TPlageSaisie &plage;
        const char *texte;
        E frappe, finale;
        // When the text is accepted, this must equal TexteEtude exactly. When it is refused, it
        // only has to appear somewhere in the message.
        const char *etudeOuRaison; // accepted: the study text; refused: part of the reason
    };
    const Cas cas[] = {
        {kDebit, "3600", E::Acceptee, E::Acceptee, "3600"},
        {kDebit, "70000", E::Acceptee, E::Acceptee, "70000"},
        {kDebit, "1", E::Acceptee, E::Acceptee, "1"},
        {kDebit, "0", E::Refusee, E::Refusee, "le minimum est 1"},
        {kDebit, "-5", E::Refusee, E::Refusee, "les valeurs négatives ne sont pas acceptées"},
        {kDebit, "\u22125", E::Refusee, E::Refusee, "négatives"},
        {kDebit, "70001", E::Refusee, E::Refusee, "le maximum est 70\u00A0000"},
        {kDebit, "99999999", E::Refusee, E::Refusee, "le maximum est 70\u00A0000"},
        {kDebit, "99999999999999999999", E::Refusee, E::Refusee, "le maximum"},
        {kDebit, "3600,5", E::Refusee, E::Refusee, "que des nombres entiers"},
        {kDebit, "3600.5", E::Refusee, E::Refusee, "que des nombres entiers"},
        {kDebit, "05", E::Refusee, E::Refusee, "zéro"},
        {kDebit, "3 600", E::Refusee, E::Refusee, "sans espace"},
        {kDebit, "+5", E::Refusee, E::Refusee, "sans signe"},
        {kDebit, "12a", E::Refusee, E::Refusee, "« a » n'est pas un chiffre"},
        {kDebit, "", E::Incomplete, E::Refusee, "est vide"},
        // A least value above 1: its first digits are on their way.
        {kManchon, "8", E::Incomplete, E::Refusee, "le minimum est 80"},
        {kManchon, "80", E::Acceptee, E::Acceptee, "80"},
        {kManchon, "5", E::Refusee, E::Refusee, "le minimum est 80"}, // 50..59 too small, 500 too large
        {kManchon, "300", E::Acceptee, E::Acceptee, "300"},
        {kManchon, "301", E::Refusee, E::Refusee, "le maximum est 300"},
        // A decimal: either separator, a point in the study.
        {kPente, "12,5", E::Acceptee, E::Acceptee, "12.5"},
        {kPente, "12.5", E::Acceptee, E::Acceptee, "12.5"},
        {kPente, "0", E::Acceptee, E::Acceptee, "0"},
        {kPente, "0,5", E::Acceptee, E::Acceptee, "0.5"},
        {kPente, "90", E::Acceptee, E::Acceptee, "90"},
        {kPente, "90,1", E::Refusee, E::Refusee, "le maximum est 90"},
        {kPente, "9999", E::Refusee, E::Refusee, "le maximum est 90"},
        {kPente, "12,55", E::Refusee, E::Refusee, "1 décimale au plus"},
        {kPente, "1,2.3", E::Refusee, E::Refusee, "qu'un séparateur"},
        {kPente, ",5", E::Refusee, E::Refusee, "précède le séparateur"},
        {kPente, "12,", E::Incomplete, E::Refusee, "un chiffre suit le séparateur"},
        {kPente, "-1", E::Refusee, E::Refusee, "négatives"},
    };
    for (const Cas &c : cas) {
        // The field and the typed text are traced, so a failing row in the table can be
        // identified.
        SCOPED_TRACE(::testing::Message() << c.plage.Champ.toStdString() << " « " << c.texte << " »");
        const QString texte = QString::fromUtf8(c.texte);
        const TAvisSaisie frappe = AvisFrappe(c.plage, texte);
        const TAvisSaisie finale = AvisSaisie(c.plage, texte);
        EXPECT_EQ(frappe.Etat, c.frappe);
        EXPECT_EQ(finale.Etat, c.finale);
        // An accepted text gives the study text and an empty message, so the refusal checks below
        // are skipped for it.
        if (c.finale == E::Acceptee) {
            EXPECT_EQ(finale.TexteEtude, QString::fromUtf8(c.etudeOuRaison));
            EXPECT_TRUE(finale.Message.isEmpty());
            continue;
        }
        // Every refusal names the field, what was typed and the whole range.
        EXPECT_TRUE(finale.Message.contains(QString::fromUtf8(c.etudeOuRaison))) << finale.Message.toStdString();
        EXPECT_TRUE(finale.Message.contains(QStringLiteral("« %1 »").arg(c.plage.Champ))) << finale.Message.toStdString();
        EXPECT_TRUE(finale.Message.contains(TextePlage(c.plage))) << finale.Message.toStdString();
        // The typed text is looked for, in guillemets, only when it is not empty. An empty text is
        // refused with "est vide" instead.
        if (!texte.isEmpty()) {
            EXPECT_TRUE(finale.Message.contains(QStringLiteral("« %1 »").arg(texte))) << finale.Message.toStdString();
        }
    }
}

TEST(SaisieNumerique, MessagesEnClair)
{
    // A full refusal reads: the typed text in guillemets, the field in guillemets, the reason,
    // then "Saisissez" and the range. The thousands separator and the unit are joined by U+00A0
    // no-break spaces.
    EXPECT_EQ(AvisSaisie(kDebit, QStringLiteral("-5")).Message,
              QStringLiteral("« -5 » est refusé pour « Débit » : les valeurs négatives ne sont pas acceptées. "
                             "Saisissez un nombre entier de 1 à 70\u00A0000\u00A0m3/h."));
    EXPECT_EQ(TextePlage(kPente), QStringLiteral("un nombre de 0 à 90\u00A0degrés, avec 1 décimale au plus"));
    // The message for a text that was not taken gives the field, its range in brackets, and the
    // value that stays in use.
    EXPECT_EQ(MessageSaisieNonPrise(kManchon, QStringLiteral("8"), QStringLiteral("80")),
              QStringLiteral("« 8 » n'est pas une valeur de « Profondeur manchon » (un nombre entier de 80 à "
                             "300\u00A0mm) : la valeur 80 reste en usage."));
    // TexteEcranDepuisEtude turns the study's point back into a comma for the screen.
    EXPECT_EQ(TexteEcranDepuisEtude(QStringLiteral("12.5")), QStringLiteral("12,5"));
    // A range whose bounds cross keeps its least value.
    const TPlageSaisie p = TPlageSaisie::De(QStringLiteral("Epaisseur conduit"), 0, -10, QStringLiteral("mm"));
    // Bounds 0 and -10 cross, so the maximum is raised to the minimum, 0. That leaves 0 as an
    // accepted value.
    EXPECT_EQ(p.Maximum, 0.0);
    EXPECT_EQ(AvisSaisie(p, QStringLiteral("0")).Etat, TEtatSaisie::Acceptee);
}
