/*
 * Splits the floor dialog's shutter mark into a prefix and a floor marker, rebuilds the mark from
 * each typed denomination, checks the size fields and prepares a floor's networks for editing.
 * FormShow stores the split in the one shared dialog state, and DenominationSaisie then rebuilds
 * the mark from it.
 */
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"

#include "DesignDialogs/Engine/PlagesSaisie.h"

#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"


TRepereVolet AnalyseRepere(const QString &repere, const QString &nomConduit)
{
    TRepereVolet r;
    // "-RDC" is looked for first: "C1-RDC" gives prefix "C1" and marker "RDC", while "C1-R+2"
    // gives "C1" and "R+2" without the hyphen.
    const qsizetype rdc = repere.indexOf(QLatin1String("-RDC"));
    if (rdc >= 0) {
        r.prefixe = repere.left(rdc);
        r.marqueur = QStringLiteral("RDC");
    } else if (const qsizetype rPlus = repere.indexOf(QLatin1String("-R+")); rPlus >= 0) {
        r.prefixe = repere.left(rPlus);
        r.marqueur = repere.mid(rPlus + 1);
    }
    // A mark that starts with the hyphen, or that has neither pattern, has an empty prefix and
    // falls back to the conduit name with no marker.
    if (r.prefixe.isEmpty()) {
        r.prefixe = nomConduit;
        r.marqueur.clear();
    }
    return r;
}

QString RepereAvecDenomination(const TRepereVolet &repere, const QString &denomination)
{
    // An empty denomination brings the marker back: {"C1","R+2"} with "" gives "C1-R+2", and with
    // "Niveau 2" it gives "C1-Niveau 2".
    return QStringLiteral("%1-%2").arg(repere.prefixe, denomination.isEmpty() ? repere.marqueur : denomination);
}

void TDefinitionEtage::FormShow(const QString *nomConduit)
{
    fPrefix.clear();
    fSuffix.clear();
    const QString repere = edRepereVolet;
    TRepereVolet r;
    if (repere.contains(QLatin1String("-RDC")) || repere.contains(QLatin1String("-R+")))
        r = AnalyseRepere(repere, QString());
    if (r.prefixe.isEmpty()) {
        // An empty name was passed above, so a failed split leaves the prefix empty; without a
        // conduit name the prefix and suffix stay cleared.
        if (!nomConduit)
            return;
        r.prefixe = *nomConduit;
        r.marqueur.clear();
    }
    fPrefix = r.prefixe;
    fSuffixOld = r.marqueur;
    fSuffix = r.marqueur;
}

void TDefinitionEtage::DenominationSaisie(const QString &denomination)
{
    edDenomination = denomination;
    fSuffix = denomination;
    edRepereVolet = RepereAvecDenomination(TRepereVolet{fPrefix, fSuffixOld}, denomination);
}

QString TDefinitionEtage::Verifie() const
{
    if (!TaillesActives)
        return QString();
    const struct {
        const QString &texte;
        const char *nom;
    } tailles[] = {{ed_larg, "ed_larg"}, {ed_prof, "ed_prof"}, {ed_haut, "ed_haut"}};
    // Width, depth and height are checked in that order, each against the range named after its
    // field. The first one not accepted returns its message; an empty result means all passed or
    // sizes are off.
    for (const auto &t : tailles)
        if (const TAvisSaisie a = AvisSaisie(PlageDefinitionEtage(QLatin1String(t.nom)), t.texte);
            a.Etat != TEtatSaisie::Acceptee)
            return a.Message;
    return QString();
}

TDefinitionEtage &DefinitionEtage()
{
    static TDefinitionEtage instance;
    return instance;
}

TEtage *PremierEtageNumero(TBatimentTmx *etude, int8_t numColonne, uint8_t typeColonne, int8_t numEtage)
{
    const uint8_t indice = IndiceColonne(etude, numColonne, typeColonne);
    if (!etude || indice == 255)
        return nullptr;
    TColonne *colonne = etude->GetItem(indice);
    for (int i = 0; colonne && i < colonne->Count(); ++i)
        if (colonne->GetItem(i)->NumEtage == numEtage)
            return colonne->GetItem(i);
    return nullptr;
}

TReseau ReseauDevoiementAEditer(const TEtage &etage, uint32_t largeur, uint32_t profondeur)
{
    TReseau r;
    r.Assign(&etage.ReseauDevoiement);
    r.Debit = etage.Debit;
    // The floor is only read, and its stored network is left as it is; both ends take the given
    // width, and the depth becomes their height.
    for (TComposant *c : {&r.Depart, &r.Arrivee}) {
        c->Hauteur = profondeur;
        c->Largeur = largeur;
    }
    return r;
}

TReseau ReseauZobuAEditer(const TEtage &etage, uint8_t mode)
{
    TReseau r;
    // Any mode other than 1 edits the grille network here, while ReseauEtage sends modes other
    // than 1 and 2 to the deviation network.
    r.Assign(mode == 1 ? &etage.ReseauConduitZobu : &etage.ReseauZobuGrille);
    r.Debit = etage.Debit;
    const bool pose = etage.ComposantPose && (etage.Nature == NatureZobu || etage.Nature == NatureHovimat);
    for (TComposant *c : {&r.Depart, &r.Arrivee}) {
        c->Hauteur = pose ? etage.DimensionY : 0;
        c->Largeur = pose ? etage.DimensionX : 0;
    }
    return r;
}

TReseau &ReseauEtage(TEtage &etage, uint8_t mode)
{
    switch (mode) {
    case 1: return etage.ReseauConduitZobu;
    case 2: return etage.ReseauZobuGrille;
    default: return etage.ReseauDevoiement;
    }
}
