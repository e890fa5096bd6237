#pragma once
// The conduit set-up dialog's modes and wizard, over the option store: the
// four steps of a new conduit (name and levels, ceiling height and duct size,
// product page, confirmation), what "Valider" does in each mode (the floors
// of a new conduit, the product of the current floor) and the values the
// next wizard proposes. The dialog shows what the store says; the project
// page reaches the wizard through LanceAssistantConduit.
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class TBatimentTmx;
class TOptionsInitCol;

// Modes of the dialog.
enum : uint8_t {
    NatureAssistant = 1,      // new conduit: four-step wizard, then its floors
    NatureOptionsConduit = 3, // the conduit's inputs and product pages
    NatureOptionsEtage = 4,   // the product of the current floor
};

// Modal results of the dialog.
enum : int { ResultatValide = 1, ResultatAbandon = 3 };

struct TResultatValidation {
    int resultat = ResultatValide; // 1 validated, 3 abandoned, 0 stays open
    QString message;               // what the user is told (empty: nothing)
};

class TAssistantInitCol : public QObject {
    Q_OBJECT
public:
    explicit TAssistantInitCol(TOptionsInitCol &options, QObject *parent = nullptr);

    uint8_t Nature = NatureAssistant;
    uint8_t Etape = 1;
    uint16_t FSauveNombreDEtage = 3;         // proposed by the next wizard
    uint16_t FSauveHauteurSousPlafond = 2700;

    QString Legende() const { return m_legende; }
    void DefinitLegende(const QString &legende);

    // Showing in mode 1: the proposed levels and height, step 1, empty duct
    // sizes (they must be typed), the Krabel rearming motor enabled.
    void PrepareAssistant();
    // Showing in mode 3 ("Options du conduit") for the conduit
    // NumColonneEnCours/TypeColonneEnCours of the study: the caption names
    // it, and what an earlier wizard left for another conduit is put aside:
    // the step-2 facade option (the wizard's alone) and, unless the conduit
    // holds openings, the openings page.
    void PrepareOptionsConduit(const TBatimentTmx *etude);
    // Showing in mode 4 ("Options du volet pour cet étage"): the caption
    // names the conduit NumColonneEnCours/TypeColonneEnCours of the study.
    void PrepareOptionsEtage(const TBatimentTmx *etude);
    // Shows the current step (mode 1 only) in the store: its panel, the
    // "Précédent"/"Suivant" buttons.
    void AfficherEtape();
    // "Suivant": the step's inputs are checked first; a French message naming
    // the field when one is not usable (nothing changes), else the next step.
    QString Suivant();
    void Precedent();

    // Typing in the wizard's fields and choosing the step-2 option.
    void SaisitNom(const QString &texte);
    // A non-empty text that is not a number of levels from 1 to 127 empties
    // the field; the message says why (empty when accepted).
    QString SaisitNiveaux(const QString &texte);
    void SaisitDimension(const QString &nomChamp, const QString &texte);
    void ChoisitOptionConduit(bool facade);

    // The checks of the steps, each field within its range (PlagesSaisie):
    // the name and levels, the ceiling height and duct sizes, the numbers of
    // the active product page; empty when the inputs are usable.
    QString VerifieEtape1() const;
    QString VerifieEtape2() const;
    QString VerifieEtape3() const;

    // "Valider" on the conduit NumColonneEnCours/TypeColonneEnCours of the
    // study (and, in mode 4, its floor NumEtageEnCours).
    TResultatValidation Valider(TBatimentTmx *etude);

signals:
    void legendeChangee(const QString &legende);

private:
    // "Initialisation Conduit : " and the current conduit's name.
    void LegendeDuConduit(const TBatimentTmx *etude);
    void RegleSuivantEtape1();
    void RegleSuivantEtape2();
    void CreeEtages(TBatimentTmx &etude, uint8_t indice);

    TOptionsInitCol &m_options;
    QString m_legende = QStringLiteral("Initialisation Conduit ");
};

// The run's wizard, over OptionsInitCol().
TAssistantInitCol &AssistantInitCol();

// The project page's entry to the wizard of a new conduit (the conduit
// NumColonneEnCours/TypeColonneEnCours of the current study, which has no
// floor yet): the set-up dialog registers the command when it is created.
// LanceAssistantConduit returns the dialog's result: 1 validated (the
// conduit has its floors: show the column page), 3 abandoned, 0 when no
// dialog is registered.
void DefinitCommandeAssistantConduit(std::function<int()> commande);
bool AssistantConduitDisponible();
int LanceAssistantConduit();
