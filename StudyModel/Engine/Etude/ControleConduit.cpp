/*
 * Checks and repairs the layout of each conduit of a study when it is opened. RetireCopies drops a
 * row whose written text equals that of the earlier row with the same floor number and nature.
 * DefautsConduit then lists in French what is still wrong: the number or format of fan rows, floor
 * numbers below 1 or carried twice, numbers missing between the lowest floor and the fan, and
 * placed shutters on a conduit with no section. EtageManquant and the message builders are also
 * public, so reports give the same sentences when they leave a conduit out.
 */
#include "StudyModel/Engine/Etude/ControleConduit.h"

#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EcrivainXml.h"
#include "StudyModel/Engine/Etude/EtudeXml.h"

#include <QByteArray>

#include <algorithm>
#include <map>

namespace {

// Formats 0 to this value are accepted; anything above is reported as unknown.
constexpr uint8_t kDernierFormatVentilateur = 17;

// A smoke shutter sits in the conduit's wall and is computed on its section
// (a facade opening has no conduit).
bool EstVoletDeConduit(const TEtage &e)
{
    return e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureHovimat;
}

// The row as the study file writes it: two rows with the same text are the
// same row, whatever field a later version adds.
QByteArray TexteRangee(const TEtage &e)
{
    QByteArray octets;
    TEcrivainXml ecrivain(octets, 8192);
    // The row is written under a throwaway "Colonne" root, so every field that SauveEtage writes
    // takes part in the comparison.
    SauveEtage(ecrivain.Racine("Colonne"), e);
    ecrivain.Termine();
    return octets;
}

QString Conduit(const TColonne &c) { return QStringLiteral("conduit « %1 »").arg(c.NomColonne); }

// Drops each row that repeats the row of the same number and nature met
// before it; the sentences saying so.
QStringList RetireCopies(TColonne &colonne)
{
    QStringList faits;
    // Key (floor number, nature) maps to the written text of the first row with that key; the text
    // stays empty until a second row with the key turns up.
    std::map<std::pair<int, int>, QByteArray> vus;
    for (int i = 0; i < colonne.Count();) {
        const TEtage &e = *colonne.GetItem(i);
        const std::pair<int, int> cle{e.NumEtage, e.Nature};
        const auto trouve = vus.find(cle);
        if (trouve == vus.end()) {
            // The first row of a key is always kept, so the scan below finds that row again.
            vus.emplace(cle, QByteArray());
            ++i;
            continue;
        }
        // Only a same-numbered row is ever written out, so a study of many
        // floors is not copied whole.
        if (trouve->second.isEmpty())
            for (const TEtage *premier : colonne)
                if (premier->NumEtage == e.NumEtage && premier->Nature == e.Nature) {
                    trouve->second = TexteRangee(*premier);
                    break;
                }
        // A repeat that differs in any written field is kept; DefautsConduit then reports the
        // number as carried twice.
        if (TexteRangee(e) != trouve->second) {
            ++i;
            continue;
        }
        faits << (e.Nature == NatureTourelle
                      ? QStringLiteral("Dans le %1, la rangée du ventilateur était écrite deux fois : la copie "
                                       "identique a été retirée.")
                            .arg(Conduit(colonne))
                      : QStringLiteral("Dans le %1, l'étage n° %2 était écrit deux fois à l'identique : la copie a "
                                       "été retirée.")
                            .arg(Conduit(colonne))
                            .arg(e.NumEtage));
        // i is not advanced, because the next row slides into place i.
        colonne.Delete(i);
    }
    return faits;
}

} // namespace

// Facade openings and all three kinds of shutter count as floors; only the fan row and the
// defaults row do not.
bool EstEtageDeColonne(const TEtage &e) { return e.Nature != NatureTourelle && e.Nature != NatureDefaut; }

bool FormatVentilateurConnu(uint8_t formatVentil) { return formatVentil <= kDernierFormatVentilateur; }

int EtageManquant(const TColonne &colonne, int depuis)
{
    if (depuis < 1)
        return 0;
    // Sized depuis + 1 so that a floor number is its own index; slot 0 is unused, and numbers
    // above depuis are ignored. Example: floors 1, 2 and 4 with depuis 4 give a return value of 3.
    std::vector<bool> present(static_cast<std::size_t>(depuis) + 1, false);
    for (const TEtage *e : colonne)
        if (EstEtageDeColonne(*e) && e->NumEtage >= 1 && e->NumEtage <= depuis)
            present[static_cast<std::size_t>(e->NumEtage)] = true;
    for (int f = depuis; f >= 1; --f)
        if (!present[static_cast<std::size_t>(f)])
            return f;
    return 0;
}

QString MessageEtageManquant(int manquant, int depuis)
{
    return QStringLiteral("L'étage n° %1 manque entre l'étage n° %2 et le ventilateur").arg(manquant).arg(depuis);
}

QStringList DefautsConduit(const TColonne &colonne)
{
    QStringList defauts;
    const QString conduit = Conduit(colonne);
    int tourelles = 0;
    int plusBas = 0;
    std::map<int, int> parNumero;
    for (const TEtage *e : colonne) {
        if (e->Nature == NatureTourelle) {
            ++tourelles;
            if (!FormatVentilateurConnu(e->FormatVentil))
                defauts << QStringLiteral("Dans le %1, la rangée du ventilateur porte un format de ventilateur "
                                          "inconnu (%2) : choisissez à nouveau le ventilateur de ce conduit.")
                               .arg(conduit)
                               .arg(e->FormatVentil);
            continue;
        }
        if (!EstEtageDeColonne(*e))
            continue;
        // A number below 1 is kept out of parNumero and plusBas, so it does not take part in the
        // missing-floor search.
        if (e->NumEtage < 1) {
            defauts << QStringLiteral("Dans le %1, un étage porte le n° %2 : les étages sont numérotés à partir de "
                                      "1 sous le ventilateur.")
                           .arg(conduit)
                           .arg(e->NumEtage);
            continue;
        }
        ++parNumero[e->NumEtage];
        // Floors are numbered from the fan down, so the highest number is the lowest floor.
        plusBas = std::max(plusBas, static_cast<int>(e->NumEtage));
        // Only a placed shutter needs a section; a zero width or a zero depth is enough to report
        // it.
        if (e->ComposantPose && EstVoletDeConduit(*e) && (e->LargeurConduit == 0 || e->ProfondeurConduit == 0))
            defauts << QStringLiteral("Dans le %1, l'étage n° %2 a un volet posé sur un conduit de section "
                                      "%3 × %4 mm : donnez la section du conduit à cet étage.")
                           .arg(conduit)
                           .arg(e->NumEtage)
                           .arg(e->LargeurConduit)
                           .arg(e->ProfondeurConduit);
    }
    if (tourelles == 0)
        defauts << QStringLiteral("Le %1 n'a pas de rangée de ventilateur.").arg(conduit);
    else if (tourelles > 1)
        defauts << QStringLiteral("Le %1 a %2 rangées de ventilateur différentes ; il n'en faut qu'une.")
                       .arg(conduit)
                       .arg(tourelles);
    // The map holds its numbers in ascending order, so duplicated numbers are reported in that
    // order.
    for (const auto &[numero, nombre] : parNumero)
        if (nombre > 1)
            defauts << QStringLiteral("Dans le %1, %2 étages différents portent le n° %3.")
                           .arg(conduit)
                           .arg(nombre)
                           .arg(numero);
    // Each missing floor is named, up to a screenful.
    for (int depuis = plusBas, nommes = 0; depuis >= 1 && nommes < 20; ++nommes) {
        const int manquant = EtageManquant(colonne, depuis);
        if (manquant == 0)
            break;
        // Every message gives plusBas as the lower bound, not the floor where the search started.
        defauts << QStringLiteral("%1 du %2.").arg(MessageEtageManquant(manquant, plusBas), conduit);
        // The next search starts just above the floor it found.
        depuis = manquant - 1;
    }
    return defauts;
}

QString MessageConduitNonCalcule(const TColonne &colonne, const QStringList &defauts)
{
    return QStringLiteral("Le conduit « %1 » n'est pas calculé : %2")
        .arg(colonne.NomColonne, defauts.join(QLatin1Char(' ')));
}

QString ControleEtudeOuverte(TBatimentTmx &etude)
{
    QStringList repare, aCorriger;
    // Copies are removed before the check runs, so a removed duplicate is not also reported as a
    // second fan row or as a number carried twice.
    for (TColonne *colonne : etude) {
        repare << RetireCopies(*colonne);
        aCorriger << DefautsConduit(*colonne);
    }
    QStringList parties;
    if (!repare.isEmpty())
        parties << QStringLiteral("L'étude a été corrigée à l'ouverture ; enregistrez-la pour garder la "
                                  "correction :\n- %1")
                       .arg(repare.join(QStringLiteral("\n- ")));
    if (!aCorriger.isEmpty())
        parties << QStringLiteral("Ces conduits ne peuvent pas être calculés tant qu'ils ne sont pas corrigés ; les "
                                  "rapports les laissent de côté en les nommant :\n- %1")
                       .arg(aCorriger.join(QStringLiteral("\n- ")));
    // The repairs come first, then the faults, separated by a blank line; the text is empty when
    // neither list has anything.
    return parties.join(QStringLiteral("\n\n"));
}
