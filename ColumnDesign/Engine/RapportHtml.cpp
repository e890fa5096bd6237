/*
 * Writes the HTML reports: one conduit's calculation details, or a project report covering several
 * conduits. Each document is built as a list of lines by helpers called in a fixed order: Entete
 * opens the head and the navigation list, the caller adds the links and closes the list, then come
 * Informations, one section per conduit (curve picture, fan selection block, scenario sections),
 * and Fin. Navigation links and sections share anchors of the form "c<conduit>s<scenario>" and
 * "courbe". Ecrit first copies the style sheets and pictures into the user folder, then writes the
 * document through QSaveFile, so a failed write leaves any previous file in place. Values from the
 * study are HTML-escaped with H.
 */
#include "ColumnDesign/Engine/RapportHtml.h"

#include "Platform/Core/ErreursFichier.h"

#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <functional>
#include <vector>

namespace {

// Escapes &, <, > and " so that names from the study cannot break the markup.
QString H(const QString &texte) { return texte.toHtmlEscaped(); }

// Closes the row and the table: the caller must already have opened a table and a row with its
// first cell.
QString CelluleRetour()
{
    const QString retour = QStringLiteral("Retourner en haut de la page");
    return QStringLiteral("<td width=\"5%\" style=\"text-align:center\"><a href=\"#top\"><img src=\"Up.png\" "
                          "width=\"14\" height=\"11\" alt=\"%1\" title=\"%1\" border=\"0\"></a></td></tr></table>")
        .arg(retour);
}

// One option line of the fan block: a label alone, or a label and the text
// chosen for it (written only when that text is not empty), or the chosen
// text alone.
struct TLigneOption {
    // Decides in BlocSelection whether the label, the label and text, or the text alone is
    // written.
    enum Genre { Libelle, LibelleEtTexte, TexteSeul } genre = Libelle;
    QString libelle;
    bool coche = false;
    QString texte;
};

// Labels are read as UTF-8 because several of them carry accented letters.
TLigneOption Simple(const char *libelle, bool coche) { return {TLigneOption::Libelle, QString::fromUtf8(libelle), coche, {}}; }
TLigneOption AvecTexte(const char *libelle, bool coche, const QString &texte)
{
    return {TLigneOption::LibelleEtTexte, QString::fromUtf8(libelle), coche, texte};
}
TLigneOption TexteSeul(bool coche, const QString &texte) { return {TLigneOption::TexteSeul, {}, coche, texte}; }

// Gives the fan block's option lines for the fan row's format; any format not listed gives no
// line. The variant changes one label's case in format 4 and drops the second switch line of
// format 9 in the project report.
std::vector<TLigneOption> OptionsTourelle(const TEtage &t, VarianteRapport variante)
{
    const bool colonne = variante == VarianteRapport::Colonne;
    switch (t.FormatVentil) {
    case 0:
        return {AvecTexte("Interrupteur", t.CBInterrupteur, t.SInterrupteur),
                AvecTexte("Pressostat", t.CBPressostat, t.SPressostat),
                AvecTexte("Tout en un", t.CBToutEnUn, t.SToutEnUn),
                AvecTexte("Second pressostat", t.CBSecondPressostat, t.SSecondPressostat),
                Simple("Kit vertical", t.CBKitVertical),
                Simple("Cadre à sceller", t.CBCadreASceller),
                Simple("Axe pivot", t.CBAxePivot),
                Simple("Clapet anti retour", t.CBClapetAntiRetour),
                Simple("Cadre sur conduit", t.CBCadreSurConduit),
                Simple("Souche terrasse", t.CBSoucheTerrasse),
                Simple("Souche toiture", t.CBSoucheToiture),
                Simple("Kit pare-pluie", t.CBKitParePluie)};
    case 4:
        return {AvecTexte("Sens refoulement", t.CBSensRefoulement, t.SSensRefoulement),
                Simple("Moteur face opposée", t.CBMoteur),
                Simple("Caisson vissé", t.CBCaissonVisse),
                Simple(colonne ? "Poulie variable" : "Poulie Variable", t.CBPoulieVariable),
                Simple("Tout en un Zumerak", t.CBToutEnUnZumerak),
                Simple("Interrupteur de proximité", t.CBInterZumerak),
                Simple("Pressostat Zumerak", t.CBPressostatZumerak),
                Simple("2nd Pressostat Zumerak", t.CB2ePressostatZumerak),
                Simple("Coffret de relayage", t.CBCoffretRelayage),
                Simple("Kit pare-pluie", t.CBParePluie),
                Simple("Manchette souple", t.CBManchSouple),
                Simple("Manchette souple refoulement", t.CBManchRefoul),
                Simple("Transformation souple refoulement", t.CBTransRefoul),
                Simple("Support anti-vibratil", t.CBSupport)};
    case 8:
        return {TexteSeul(t.CBZudFaceAcces, t.SZudFaceAcces),
                Simple("Caisson vissé", t.CBZudCaissonVisse),
                Simple("Interrupteur de proximité", t.CBZudInter),
                TexteSeul(t.CBZudPressostat, t.SZudPressostat),
                Simple("Tout en un", t.CBZudToutEnUn),
                Simple("Kit manchette souple M0", t.CBZudManchette),
                Simple("Visière pare-pluie + grille", t.CBZudVisiere)};
    case 9:
        return {Simple("Face d'accès opposée standard", t.CBNorbaxiFaceAcces),
                Simple("Tout en un 1v tri", t.CBNorbaxiToutEnUn),
                Simple("Interrupteur de proximité", t.CBNorbaxiInter),
                Simple("Pressostat", t.CBNorbaxiPressostat),
                // The project report has no line for the second switch.
                Simple("Deuxième Pressostat", colonne && t.CBNorbaxi2ePressostat),
                Simple("Kit manchette souple M0", t.CBNorbaxiManchette),
                Simple("Visière pare-pluie + grille", t.CBNorbaxiVisiere),
                Simple("Transformation souple refoulement", t.CBNorbaxiTransfoRefoul),
                Simple("Support anti-vibratil", t.CBNorbaxiAntiVibratile),
                AvecTexte("Support terrasse", t.CBNorbaxiSupportTerrasse, t.SNorbaxiSupportTerrasse),
                Simple("Patte de fixation murales", t.CBNorbaxiPatteFixation)};
    case 11:
    case 12:
        return {AvecTexte("AXE MOTEUR", t.CBMafruAxeMoteur, t.SMafruAxeMoteur),
                Simple("PRESSOSTAT 20-200 Pa raccordé", t.CBMafruPressostat1),
                Simple("PRESSOSTAT 200-1000 Pa raccordé", t.CBMafruPressostat2),
                Simple("INTER DE PROXIMITE", t.CBMafruIP),
                Simple("ISOL. DOUBLE PAROI MAFRU", t.CBMafruIsolation),
                Simple("COFFRET DE RELAYAGE TIBOK", t.CBMafruTibok),
                Simple("CAPOT MOTEUR MAFRU", t.CBMafruCapotMoteur),
                Simple("CADRE A SCELLER MAFRU", t.CBMafruCadreASceller),
                Simple("CAPOT REFOULEMENT MAFRU", t.CBMafruCapotRefoulement),
                Simple("PIEDS MAFRU", t.CBMafruPieds),
                Simple("CLAPET ANTI-RETOUR MAFRU", t.CBMafruClapet),
                Simple("SOUCHE TERRASSE MAFRU", t.CBMafruSoucheTerrasse),
                Simple("PLENUM ASPIRATION MAFRU", t.CBMafruPlenumAspi),
                Simple("TRANSFORMATION REFOULEMENT MAFRU", t.CBMafruTransfoRefoulement),
                Simple("PLATINE VIROLE MAFRU", t.CBMafruPlatineVirole)};
    case 14:
    case 15: {
        // The switch and pressure-switch lines depend on whether the fan is two-speed. For a
        // two-speed fan, the all-in-one text is chosen by pole type, and a pole other than BI or
        // DAH gives no all-in-one line.
        std::vector<TLigneOption> l{Simple("AVEC INTERRUPTEUR", t.CbWistorelagRInter),
                                    AvecTexte("ISOLATION", t.CbWistorelagRIsol, t.SWistorelagRIsol)};
        if (t.CBVentilo2Vitesses) {
            l.push_back(AvecTexte("PRESSOSTAT 2V", t.CbWistorelagRPress2V, t.SWistorelagRPress2V));
            l.push_back(AvecTexte("2eme PRESSOSTAT 2V", t.CbWistorelagR2emePress2V, t.SWistorelagR2emePress2V));
            if (t.Pole2V == QLatin1String("BI"))
                l.push_back(AvecTexte("TOUT-EN-UN", t.CbWistorelagRTout, t.SWistorelagRToutBi));
            else if (t.Pole2V == QLatin1String("DAH"))
                l.push_back(AvecTexte("TOUT-EN-UN", t.CbWistorelagRTout, t.SWistorelagRToutDah));
        } else {
            l.push_back(AvecTexte("PRESSOSTAT", t.CbWistorelagRPress, t.SWistorelagRPress));
            l.push_back(Simple("AVEC TOUT-EN-UN", t.CbWistorelagRTout));
        }
        l.push_back(AvecTexte("RACCORDEMENT SORTIE", t.CbWistorelagRRacc, t.SWistorelagRRacc));
        l.push_back(AvecTexte("CONNEXIONS", t.CbWistorelagRConn, t.SWistorelagRConn));
        l.push_back(Simple("PARE-PLUIE.GRILLE", t.CbWistorelagRPAREPLUIEGRILLE));
        l.push_back(Simple("BRIDE REFLT", t.CbWistorelagRBRIDEREFLT));
        l.push_back(Simple("TRANSFO RECT.CIRC ASPI", t.CbWistorelagRTRANSFORECTCIRCASPI));
        l.push_back(Simple("TRANSFO RECT.CIRC RFLT", t.CbWistorelagRTRANSFORECTCIRCRFLT));
        l.push_back(Simple("MANCHETTE SOUPLE", t.CbWistorelagRMANCHETTESOUPLE));
        l.push_back(Simple("MS RECT ASPI", t.CbWistorelagRMSRECTASPI));
        l.push_back(Simple("MS RECT RFLT", t.CbWistorelagRMSRECTRFLT));
        l.push_back(Simple("ANTI-RET", t.CbWistorelagRANTIRET));
        return l;
    }
    case 16: {
        // Picks a text by a 1-based index; out-of-range values give an empty string, and that line
        // is then omitted. For example, 2 with {"Horizontal", "Vertical"} gives "Vertical", while
        // 0 or 3 gives nothing.
        auto choix = [](int valeur, std::initializer_list<const char *> textes) {
            if (valeur < 1 || valeur > static_cast<int>(textes.size()))
                return QString();
            return QString::fromUtf8(*(textes.begin() + (valeur - 1)));
        };
        // A non-empty pole other than BI or DAH leaves the all-in-one text empty.
        const bool deuxVitesses = t.Pole2V == QLatin1String("BI") || t.Pole2V == QLatin1String("DAH");
        QString toutEnUn;
        if (deuxVitesses)
            toutEnUn = choix(t.wistorelagTATR_toutEnUn,
                             {"TOUT EN UN 2VDA<9kW", "TOUT EN UN 2VDA<13kW", "TOUT EN UN 2VDA<23kW"});
        else if (t.Pole2V.isEmpty())
            toutEnUn = choix(t.wistorelagTATR_toutEnUn,
                             {"TOUT EN UN 1V<9kW", "TOUT EN UN 1V<13kW", "TOUT EN UN 1V<23kW"});
        // The first three lines are always checked, so each one is written only when its chosen
        // text is not empty.
        std::vector<TLigneOption> l{
            AvecTexte("Refoulement", true, choix(t.wistorelagTATR_sensDeRefoulement, {"Horizontal", "Vertical"})),
            AvecTexte("Face d'accès", true, choix(t.wistorelagTATR_faceDAcces, {"Gauche", "Droite"})),
            AvecTexte("Tout en un", true, toutEnUn),
            Simple("Pressostat", t.wistorelagTATR_pressostat > 0),
            Simple("Deuxième pressostat", t.wistorelagTATR_secondPressostat > 0),
            Simple("Isolation thermique", t.wistorelagTATR_isolation > 0),
            Simple("Pare pluie Wistorelag", t.wistorelagTATR_parePluie > 0),
            Simple("Bride de raccordement", t.wistorelagTATR_bride > 0),
            Simple("Poulie variable", t.wistorelagTATR_poulie > 0),
            Simple("Wistorelag Adapt", t.wistorelagTATR_adapt > 0),
            Simple("ANTI-RET WISTORELAG T", t.wistorelagTATR_antiRetour)};
        // Aspiration connection 0 or 1 adds its fixed line; any other value adds none.
        if (t.IIWistorelagTRaccordementAspi == 0)
            l.push_back(Simple("MS RECT ASPI WISTORELAG T", true));
        else if (t.IIWistorelagTRaccordementAspi == 1)
            l.push_back(Simple("TRANS REC.CIR ASP WISTORELAG T", true));
        // The discharge lines exist only when the fan row has a discharge.
        if (t.CBRefoulement) {
            l.push_back(Simple("BRIDE REFLT WISTORELAG T", t.wistorelagTATR_brideRefoulement));
            if (t.IIWistorelagTRaccordementRefoul == 0)
                l.push_back(Simple("MS RECT RFLT WISTORELAG T", true));
            else if (t.IIWistorelagTRaccordementRefoul == 1)
                l.push_back(Simple("TRANSFO.SOUPL.REFOUL WISTORELAG T", true));
        }
        return l;
    }
    case 17:
        return {AvecTexte("DESENFUMAGE", t.CbMorbuliDesenfumage, t.SMorbuliDesenfumage),
                AvecTexte("FACE ACCES", t.CbMorbuliFace, t.SMorbuliFace),
                AvecTexte("RACCORDEMENT", t.CbMorbuliRaccordement, t.SMorbuliRaccordement)};
    default:
        return {};
    }
}

// Writes the selection's label and article code, then one list item for each checked option that
// has something to show.
void BlocSelection(QStringList &l, const TEtage &t, VarianteRapport variante)
{
    l << QStringLiteral("Sélection : <b>%1</b><br>").arg(H(t.Libelle()));
    l << QStringLiteral("Code article : <b>%1</b><br>").arg(H(t.CodeArticle));
    l << QStringLiteral("<ul>");
    for (const TLigneOption &o : OptionsTourelle(t, variante)) {
        if (!o.coche)
            continue;
        switch (o.genre) {
        case TLigneOption::Libelle:
            l << QStringLiteral("<li>%1<br>").arg(H(o.libelle));
            break;
        case TLigneOption::LibelleEtTexte:
            if (!o.texte.isEmpty())
                l << QStringLiteral("<li>%1 : %2<br>").arg(H(o.libelle), H(o.texte));
            break;
        case TLigneOption::TexteSeul:
            if (!o.texte.isEmpty())
                l << QStringLiteral("<li>%1<br>").arg(H(o.texte));
            break;
        }
    }
    l << QStringLiteral("</ul>");
}

// The value and its unit are bold together; all three parts are escaped.
QString Groupe(const QString &libelle, const QString &valeur, const QString &unite)
{
    return QStringLiteral("%1 <b>%2 %3</b>").arg(H(libelle), H(valeur), H(unite));
}

// A flow group, followed in red by the warning when the fan does not give
// that flow (as the conduit's rows show it).
QString GroupeDebit(const QString &libelle, const QString &valeur, bool probleme)
{
    const QString groupe = Groupe(libelle, valeur, QStringLiteral("m3/h"));
    if (!probleme)
        return groupe;
    return groupe + QStringLiteral(" <b class=\"alerte\" style=\"color:red\">%1</b>").arg(H(kTexteProblemeVentilateur));
}

// Family -1 has no size, 0 shows width x height, 1 shows a diameter, and any other family gives
// only a line break.
QString LigneDetail(const TXMLSousComposant &d)
{
    const QString pdc = QStringLiteral("PDC du composant = %1 Pa").arg(H(d.PDC));
    switch (d.Famille) {
    case -1:
        return QStringLiteral("<br>%1, %2").arg(H(d.Titre), pdc);
    case 0:
        return QStringLiteral("<br>%1 (%2), %3").arg(H(d.Titre), H(d.Largeur + QLatin1Char('x') + d.Hauteur), pdc);
    case 1:
        return QStringLiteral("<br>%1 (%2), %3").arg(H(d.Titre), H(QLatin1Char('D') + d.Diametre), pdc);
    default:
        return QStringLiteral("<br>");
    }
}

// One scenario: its totals, then its components. ancre: the section's id.
void SectionScenario(QStringList &l, const QString &ancre, const TXMLScenario &s)
{
    l << QStringLiteral("<br><table id=\"%1\" width=\"99%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">")
             .arg(ancre);
    l << QStringLiteral("<tr><td width=\"95%\" >%1</td>").arg(H(s.Titre));
    l << CelluleRetour();
    l << QStringLiteral("<ul class=\"detail\">");
    l << QStringLiteral("<li>%1</li>").arg(GroupeDebit(QStringLiteral("Débit total ="), s.DebitTotal, s.ProblemeVentilateur));
    l << QStringLiteral("<li>%1</li>").arg(Groupe(QStringLiteral("PDC Reseau ="), s.PDCReseau, QStringLiteral("Pa")));
    l << QStringLiteral("<li>%1</li>").arg(Groupe(QStringLiteral("Pression Supp ="), s.PDCSupp, QStringLiteral("Pa")));
    l << QStringLiteral("<li>%1</li>").arg(Groupe(QStringLiteral("PDC Totale ="), s.PDCTotale, QStringLiteral("Pa")));
    l << QStringLiteral("</ul>");
    for (const TXMLComposant &c : s.XMLComposants) {
        l << QStringLiteral("<blockquote class=\"composant\">");
        l << QStringLiteral("<p class=\"titre\">%1</p>").arg(H(c.Titre));
        QStringList groupes{GroupeDebit(QStringLiteral("Débit du composant ="), c.Debit, c.ProblemeVentilateur),
                            Groupe(QStringLiteral("PDC du composant ="), c.PDC, QStringLiteral("Pa")),
                            Groupe(QStringLiteral("Débit cumulé ="), c.DebitEnCours, QStringLiteral("m3/h")),
                            Groupe(QStringLiteral("PDC cumulée ="), c.PDCEnCours, QStringLiteral("Pa"))};
        // The small-speed flow is shown only when its text parses to a non-zero value.
        if (StrToFloatSansErreur(c.DebitPetiteVitesse) != 0.0)
            groupes << GroupeDebit(QStringLiteral("Débit petite vitesse ="), c.DebitPetiteVitesse,
                                   c.ProblemeVentilateurPetiteVitesse);
        l << groupes.join(QStringLiteral(", "));
        for (const TXMLSousComposant &d : c.XMLSousComposants)
            l << LigneDetail(d);
        l << QStringLiteral("</blockquote>");
    }
}

// Copies the source over the target, whole or not at all; empty on success,
// else why, naming the file that failed, the cause and its folder.
QString CopieRemplace(const QString &source, const QString &cible)
{
    // The size cap is passed to the reader, which fails on larger files instead of loading them.
    constexpr qint64 kTailleMaximale = 64LL * 1024 * 1024;   // style sheets and pictures are small
    QByteArray octets;
    const Platform::CauseEchecFichier lecture = Platform::litFichierOrdinaire(source, kTailleMaximale, octets);
    if (lecture != Platform::CauseEchecFichier::Aucune)
        return Platform::messageEchecFichier(source, Platform::OperationFichier::Lecture, lecture);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so the target
    // is either whole or unchanged.
    QSaveFile fichier(cible);
    if (fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size() && fichier.commit())
        return {};
    return Platform::messageEchecFichier(cible, Platform::OperationFichier::Enregistrement, fichier.error());
}

// The document's start, up to the navigation's first link: document type,
// head with its title and style sheets, logo and navigation heading.
void Entete(QStringList &l, const QString &titre)
{
    l << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                        "\"http://www.w3.org/TR/html4/loose.dtd\">");
    l << QStringLiteral("<head>");
    l << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    l << QStringLiteral("<title>%1</title>").arg(titre);
    l << QStringLiteral("<link href=\"Scenarii.css\" rel=\"stylesheet\" media=\"all\" type=\"text/css\">");
    l << QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" media=\"print\" href=\"print.css\">");
    l << QStringLiteral("</head>");
    l << QStringLiteral("<body>");
    l << QStringLiteral("<img class=\"logo\" src=\"KELVO_Logo_Petit.png\" alt=\"Logo KELVO\" title=\"KELVO\">");
    l << QStringLiteral("<p class=\"menunavigation\"><i>Navigation :</i></p>");
    l << QStringLiteral("<ul class=\"navbar\">");
    l << QStringLiteral("<li><a href=\"#top\">Informations</a>");
}

// The edition information; nomConduit: the conduit's line, none when null.
void Informations(QStringList &l, const TInfosRapport &infos, const QString *nomConduit)
{
    l << QStringLiteral("<table id=\"top\" width=\"99%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    l << QStringLiteral("<tr><td width=\"95%\" >Informations de l'édition</td>");
    l << CelluleRetour();
    l << QStringLiteral("<br>Nom de l'étude : <b>%1</b><br>").arg(H(infos.NomEtude));
    l << QStringLiteral("Date de l'édition : %1<br>").arg(H(infos.Date));
    if (nomConduit)
        l << QStringLiteral("<br>Conduit : <b>%1</b><br>").arg(H(*nomConduit));
    l << QStringLiteral("<br><i>Version de Tromalyxe : %1</i><br>").arg(H(infos.Version));
    l << QStringLiteral("<br><i>%1</i><br><br>").arg(H(AvisDimensionnement()));
}

// The picture of a conduit's curve, when it was drawn.
void ImageCourbe(QStringList &l, const QString &dossier, const QString &fichier, const QString &nomConduit)
{
    if (!dossier.isEmpty() && !QFile::exists(dossier + fichier))
        return;
    l << QStringLiteral("<br><img src=\"%1\" vspace=\"10\" alt=\"Courbe du conduit\" title=\"Courbe du "
                        "conduit %2\"><br>")
             .arg(fichier, H(nomConduit));
}

void Fin(QStringList &l)
{
    l << QStringLiteral("</body>");
    l << QStringLiteral("</html>");
}

// Copies the style sheets and pictures beside the document, then writes it
// (UTF-8, CR LF line ends).
TResultatRapport Ecrit(const QString &nomFichier, const TDossiersRapport &dossiers,
                       const std::function<QStringList()> &lignes)
{
    TResultatRapport r;
    const QString dossier = dossiers.Utilisateur;
    const struct {
        QString source, cible;
    } copies[] = {{dossiers.Donnees + QStringLiteral("Scenarii.css"), QStringLiteral("Scenarii.css")},
                  {dossiers.Images + QStringLiteral("KELVO_Logo_Petit.png"), QStringLiteral("KELVO_Logo_Petit.png")},
                  {dossiers.Images + QStringLiteral("Up.png"), QStringLiteral("Up.png")},
                  // The document links the print sheet in lower case.
                  {dossiers.Donnees + QStringLiteral("Print.css"), QStringLiteral("print.css")}};
    // Each copy replaces a target of the same name left by an earlier report.
    for (const auto &copie : copies)
        if (const QString echec = CopieRemplace(copie.source, dossier + copie.cible); !echec.isEmpty()) {
            r.Etat = EtatRapport::ErreurCopie;
            r.Message = echec;
            return r;
        }
    const QString chemin = dossier + nomFichier;
    QSaveFile fichier(chemin);
    if (fichier.open(QIODevice::WriteOnly)) {
        // A failed write is caught by commit, which then discards the temporary file.
        fichier.write((lignes().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        if (fichier.commit()) {
            r.Etat = EtatRapport::Ecrit;
            r.Chemin = chemin;
            return r;
        }
    }
    // Reached when the file cannot be opened or the commit fails; the message names the document's
    // path.
    r.Etat = EtatRapport::ErreurEcriture;
    r.Message = Platform::messageEchecFichier(chemin, Platform::OperationFichier::Enregistrement, fichier.error());
    return r;
}

} // namespace

// The sizing notice as separate lines; AvisDimensionnement joins them with spaces for the
// information block.
QStringList LignesAvisDimensionnement()
{
    return {QStringLiteral("Les éventuels schémas de principe ou calculs de dimensionnement, qui seraient remis par KELVO, "
                           "le sont pour faire des offres de prix estimatives,"),
            QStringLiteral("sur la base des éléments de projets théoriques qui lui ont été remis."),
            QStringLiteral("En aucun cas ils ne peuvent être considérés comme une étude de l'installation à réaliser, "
                           "laquelle peut nécessiter des adaptations au projet final et relève de la mission du maître "
                           "d'œuvre ou le cas échéant de l'entreprise spécialisée.")};
}

QString AvisDimensionnement() { return LignesAvisDimensionnement().join(QLatin1Char(' ')); }

// The single-conduit report uses conduit index 0 in its anchors. The curve picture is referenced
// by name alone, with no existence check; the fan block appears only when a fan row is given.
QStringList LignesRapportDetailsCalculs(const LstXMLScenario &scenarios, const TInfosRapport &infos,
                                        const TEtage *tourelle)
{
    QStringList l;
    // The names are escaped here because Entete inserts the title as given.
    Entete(l, QStringLiteral("Projet Tromalyxe : %1, Conduit %2").arg(H(infos.NomEtude), H(infos.NomConduit)));
    l << QStringLiteral("<li><a href=\"#courbe\">Conduit</a>");
    for (std::size_t i = 0; i < scenarios.size(); ++i)
        l << QStringLiteral("<li><a href=\"#c0s%1\">%2</a>").arg(i).arg(H(scenarios[i].Titre));
    l << QStringLiteral("</ul>");
    Informations(l, infos, &infos.NomConduit);
    l << QStringLiteral("<hr align=\"center\" width=\"80%\" size=\"5\"><br>");
    l << QStringLiteral("<table class=\"courbe\" id=\"courbe\" width=\"99%\" border=\"0\" cellspacing=\"0\" "
                        "cellpadding=\"0\">");
    l << QStringLiteral("<tr><td width=\"95%\" >Conduit : %1</td>").arg(H(infos.NomConduit));
    l << CelluleRetour();
    ImageCourbe(l, QString(), kFichierCourbeRapport, infos.NomConduit);
    if (tourelle)
        BlocSelection(l, *tourelle, VarianteRapport::Colonne);
    for (std::size_t i = 0; i < scenarios.size(); ++i)
        SectionScenario(l, QStringLiteral("c0s%1").arg(i), scenarios[i]);
    Fin(l);
    return l;
}

// Without scenarios nothing is written, and the result carries the no-scenario state with a
// message naming the conduit. The lines are built inside Ecrit, through a lambda that captures by
// reference.
TResultatRapport EcrireRapportDetailsCalculs(const LstXMLScenario &scenarios, const QString &nomFichier,
                                             const TInfosRapport &infos, const TEtage *tourelle,
                                             const TDossiersRapport &dossiers)
{
    if (scenarios.empty()) {
        TResultatRapport r;
        r.Etat = EtatRapport::AucunScenario;
        r.Message = QStringLiteral("Aucun scénario du conduit « %1 » n'a de débit réel : le rapport des détails de "
                                   "calcul n'a pas été écrit. Choisissez un ventilateur puis calculez les débits aux "
                                   "volets.")
                        .arg(infos.NomConduit);
        return r;
    }
    return Ecrit(nomFichier, dossiers, [&] { return LignesRapportDetailsCalculs(scenarios, infos, tourelle); });
}

// The curve file of a conduit, by its 0-based index in the project report; ImageCourbe looks for
// it under that name.
QString FichierCourbeScenarios(int conduit) { return QStringLiteral("Scenario_%1.bmp").arg(conduit); }

// One section per conduit, in the list's order, with a nested navigation list of its scenarios.
// The information block has no conduit line.
QStringList LignesRapportScenariiProjet(const LstXMLScenariiProjet &projet, const TInfosRapport &infos,
                                        const std::vector<const TEtage *> &tourelles, const QString &dossierCourbes)
{
    QStringList l;
    Entete(l, QStringLiteral("Projet Tromalyxe : %1").arg(H(infos.NomEtude)));
    for (std::size_t i = 0; i < projet.size(); ++i) {
        // The conduits are numbered in the order of the report; each
        // section's heading gives the conduit's name.
        l << QStringLiteral("<li><a href=\"#courbe%1\">Conduit n°%2</a>").arg(i).arg(i + 1);
        l << QStringLiteral("<ul class=\"sousnavbar\">");
        const LstXMLScenario &scenarios = projet[i].XMLScenarii;
        for (std::size_t j = 0; j < scenarios.size(); ++j)
            l << QStringLiteral("<li><a href=\"#c%1s%2\">%3</a>").arg(i).arg(j).arg(H(scenarios[j].Titre));
        l << QStringLiteral("</ul>");
    }
    l << QStringLiteral("</ul>");
    Informations(l, infos, nullptr);
    for (std::size_t i = 0; i < projet.size(); ++i) {
        const TXMLScenariiProjet &conduit = projet[i];
        l << QStringLiteral("<br><hr align=\"center\" width=\"80%\" size=\"5\"><br><br>");
        l << QStringLiteral("<table class=\"courbe\" id=\"courbe%1\" width=\"99%\" border=\"0\" cellspacing=\"0\" "
                            "cellpadding=\"0\">")
                 .arg(i);
        l << QStringLiteral("<tr><td width=\"95%\" >Conduit : %1</td>").arg(H(conduit.Titre));
        l << CelluleRetour();
        ImageCourbe(l, dossierCourbes, FichierCourbeScenarios(static_cast<int>(i)), conduit.Titre);
        // Fan rows are matched to conduits by index; a shorter list or a null entry gives no
        // selection block.
        if (i < tourelles.size() && tourelles[i])
            BlocSelection(l, *tourelles[i], VarianteRapport::Projet);
        for (std::size_t j = 0; j < conduit.XMLScenarii.size(); ++j)
            SectionScenario(l, QStringLiteral("c%1s%2").arg(i).arg(j), conduit.XMLScenarii[j]);
    }
    Fin(l);
    return l;
}

// An empty project writes nothing and returns a default result. The curves are looked for in the
// user folder, where the document is written.
TResultatRapport EcrireRapportScenariiProjet(const LstXMLScenariiProjet &projet, const QString &nomFichier,
                                             const TInfosRapport &infos, const std::vector<const TEtage *> &tourelles,
                                             const TDossiersRapport &dossiers)
{
    if (projet.empty())
        return {};
    return Ecrit(nomFichier, dossiers, [&] {
        return LignesRapportScenariiProjet(projet, infos, tourelles, dossiers.Utilisateur);
    });
}
