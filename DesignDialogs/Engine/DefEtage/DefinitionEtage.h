#pragma once
// The floor definition dialog's data: denomination, duct sizes and ceiling
// height at the floor, offset flag and the shutter's mark, with the rule that
// keeps the mark's prefix and puts the denomination (or the original floor
// marker) after it. The column page fills it from a floor before showing the
// dialog and reads it back on "Valider"; the conduit set-up dialog clears the
// offset flag when it creates a conduit. One instance for the run.
#include <QString>

class TBatimentTmx;
class TEtage;
class TReseau;

// A shutter mark split into the conduit prefix and the floor marker:
// "VH1-RDC" gives "VH1" and "RDC", "VH12-R+3" gives "VH12" and "R+3"; a mark
// with neither "-RDC" nor "-R+" gives the conduit's name and no marker.
struct TRepereVolet {
    QString prefixe;
    QString marqueur;
};
TRepereVolet AnalyseRepere(const QString &repere, const QString &nomConduit);
// prefixe-denomination, or prefixe-marqueur when the denomination is empty.
QString RepereAvecDenomination(const TRepereVolet &repere, const QString &denomination);

class TDefinitionEtage {
public:
    // The controls' contents.
    QString edDenomination;
    QString ed_larg, ed_prof, ed_haut; // mm
    bool cbDevoiement = false;
    QString edRepereVolet;
    // What the column page enables.
    bool TaillesActives = true;   // the three sizes, the offset box and its button
    bool RepereActif = true;      // the mark and its label

    // The mark split when the dialog opens (fPrefix, fSuffixOld) and the
    // current suffix (fSuffix).
    QString fPrefix, fSuffix, fSuffixOld;

    // Opening: splits the mark; without "-RDC" or "-R+" the prefix is the
    // name of the current conduit (nullptr: no conduit, nothing more is set).
    void FormShow(const QString *nomConduit);
    // The denomination typed: the mark follows it.
    void DenominationSaisie(const QString &denomination);
    // "Valider": empty when the sizes are usable (or not enabled); else the
    // French message of the first size outside its range (PlagesSaisie):
    // the dialog then stays open.
    QString Verifie() const;
};

TDefinitionEtage &DefinitionEtage();

// The first floor numbered numEtage of the conduit numColonne/typeColonne of
// the study; nullptr when there is none.
TEtage *PremierEtageNumero(TBatimentTmx *etude, int8_t numColonne, uint8_t typeColonne, int8_t numEtage);

// Copies to hand to the duct-network editor; the floor's own network changes
// only when the editor is validated.
// The offset network at the floor's flow, its ends the typed duct sizes.
TReseau ReseauDevoiementAEditer(const TEtage &etage, uint32_t largeur, uint32_t profondeur);
// The tunnel or ceiling shutter's run (mode 1 conduit to shutter, 2 shutter
// to grille) at the floor's flow, its ends the fitted shutter's size (0 x 0
// when no product is fitted or the floor is not a tunnel or ceiling shutter).
TReseau ReseauZobuAEditer(const TEtage &etage, uint8_t mode);
// The floor's network that mode designates (1 ReseauConduitZobu,
// 2 ReseauZobuGrille, 3 ReseauDevoiement).
TReseau &ReseauEtage(TEtage &etage, uint8_t mode);
