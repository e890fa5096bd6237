// The line and field splitters look for their separators many characters at
// a time, and for the '&' of an HTML line while they cut it. Every short
// text over the characters that matter is cut as the plain
// character-by-character scan cuts it.
#include "StudyModel/Engine/DecoupageCsv.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The plain scans: one character at a time.
std::vector<QString> lignesUneParUne(QStringView texte)
{
    std::vector<QString> lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] != u'\n' && texte[i] != u'\r')
            continue;
        lignes.push_back(texte.sliced(debut, i - debut).toString());
        if (texte[i] == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    if (debut < texte.size())
        lignes.push_back(texte.sliced(debut).toString());
    return lignes;
}

std::vector<qsizetype> bornesUneParUne(QStringView ligne, bool guillemets)
{
    std::vector<qsizetype> bornes;
    if (ligne.isEmpty())
        return bornes;
    bornes.push_back(0);
    bool dedans = false;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        if (guillemets && ligne[i] == u'"')
            dedans = !dedans;
        else if (ligne[i] == u';' && !dedans)
            bornes.push_back(i + 1);
    }
    bornes.push_back(ligne.size() + 1);
    return bornes;
}

// Every text of up to 6 characters over a, ';', '"', '&', CR and LF, each
// also behind and before runs of 'a' so that the separators fall at every
// place of a block of eight characters; then longer texts drawn at random
// over the same characters and HTML entities.
template <class F>
void pourChaqueTexte(F &&f)
{
    const char16_t alphabet[] = {u'a', u';', u'"', u'&', u'\r', u'\n'};
    const int taille = static_cast<int>(std::size(alphabet));
    for (int longueur = 0; longueur <= 6; ++longueur) {
        std::vector<int> chiffres(static_cast<size_t>(longueur), 0);
        for (;;) {
            QString texte;
            for (int c : chiffres)
                texte += QChar(alphabet[c]);
            f(texte);
            f(QString(9, QLatin1Char('a')) + texte + QString(3, QLatin1Char('a')));
            f(QString(3, QLatin1Char('a')) + texte + QString(11, QLatin1Char('a')));
            int k = 0;
            while (k < longueur && ++chiffres[static_cast<size_t>(k)] == taille)
                chiffres[static_cast<size_t>(k++)] = 0;
            if (k == longueur)
                break;
        }
    }
    const QString morceaux[] = {QStringLiteral("&amp;"), QStringLiteral("&#59;"), QStringLiteral("&quot;"),
                                QStringLiteral("&x;")};
    std::mt19937 hasard(12345);
    for (int n = 0; n < 20000; ++n) {
        QString texte;
        const int longueur = 8 + static_cast<int>(hasard() % 120);
        while (texte.size() < longueur) {
            const unsigned tirage = hasard() % 24; // mostly ordinary characters
            if (tirage < 6)
                texte += QChar(alphabet[tirage]);
            else if (tirage < 8)
                texte += morceaux[hasard() % std::size(morceaux)];
            else
                texte += QChar(u'a' + static_cast<char16_t>(tirage));
        }
        f(texte);
    }
}

// The fields of a line as views, by the rule: a line with an '&' that
// decodes is cut decoded, any other line raw.
QStringList champsAttendus(const QString &ligne, bool html, bool guillemets)
{
    QString decodee;
    const QString texte = html && ligne.contains(u'&') && DecodeHtmlSimple(ligne, decodee) ? decodee : ligne;
    const std::vector<qsizetype> bornes = bornesUneParUne(texte, guillemets);
    QStringList champs;
    for (size_t i = 0; i + 1 < bornes.size(); ++i)
        champs.append(texte.sliced(bornes[i], bornes[i + 1] - 1 - bornes[i]));
    return champs;
}

TEST(DecoupageCsv, LignesEtChampsCommeLeParcoursCaractereParCaractere)
{
    int differences = 0;
    pourChaqueTexte([&](const QString &texte) {
        std::vector<QString> lignes;
        ParcourtLignes(texte, [&](QStringView l) { lignes.push_back(l.toString()); });
        if (lignes != lignesUneParUne(texte) && ++differences <= 5)
            ADD_FAILURE() << "lignes de " << qPrintable(texte.toUtf8().toPercentEncoding());
        for (bool guillemets : {false, true}) {
            std::vector<qsizetype> bornes;
            const int champs = BornesChamps(texte, guillemets, bornes);
            const std::vector<qsizetype> attendues = bornesUneParUne(texte, guillemets);
            const int nombre = attendues.empty() ? 0 : static_cast<int>(attendues.size()) - 1;
            if ((bornes != attendues || champs != nombre) && ++differences <= 5)
                ADD_FAILURE() << "champs de " << qPrintable(texte.toUtf8().toPercentEncoding())
                              << " guillemets " << guillemets;
            // Stopping at the first '&'.
            std::vector<qsizetype> avantEsperluette;
            const int arret = BornesChamps(texte, guillemets, avantEsperluette, true);
            if ((texte.contains(u'&') ? arret != -1 : avantEsperluette != attendues) && ++differences <= 5)
                ADD_FAILURE() << "arrêt de " << qPrintable(texte.toUtf8().toPercentEncoding());
            for (bool html : {false, true}) {
                const TLigneCsv ligne(texte, html ? TLigneCsv::Decodage::Html : TLigneCsv::Decodage::Aucun, guillemets);
                if (ligne.liste() != champsAttendus(texte, html, guillemets) && ++differences <= 5)
                    ADD_FAILURE() << "ligne " << qPrintable(texte.toUtf8().toPercentEncoding()) << " html " << html;
            }
        }
    });
    EXPECT_EQ(differences, 0);
}

} // namespace
