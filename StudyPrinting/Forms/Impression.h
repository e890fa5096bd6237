#pragma once
// The detailed per-floor print: one order sheet per placed shutter or
// opening, in the preview.
// - mode 1 (project page "Impressions de type Tolmuz", column page
//   "Impression détaillée"): the floors of ListeEtagesStock, one page each,
//   the list emptied when the preview has closed;
// - mode 2 (shutter mode "Imprimer la sélection"): the one floor the mode
//   hands over.
// Registers the project page's command and the shutter mode's print at its
// creation. The column page reaches its print through ImprimeFichesColonneEnCours.
#include "DesignDialogs/Engine/ModeVolet/ImpressionModeVolet.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QWidget;
class TBatimentTmx;

class TfrmImpression : public QObject, public IImpressionFicheVolet {
public:
    explicit TfrmImpression(QWidget *parent = nullptr);
    ~TfrmImpression() override;

    // Project page: every sheet of the study, after the options dialog.
    // Column page: the sheets of the conduit at indiceColonne.
    // The number of sheets previewed (0: cancelled or none).
    int ImprimeFichesEtude(const TBatimentTmx *etude);
    int ImprimeFichesColonne(const TBatimentTmx *etude, int indiceColonne);

    // Mode 1: previews the sheets of ListeEtagesStock of that study (of the
    // conduit named, when one is printed); the number of entries.
    int ApercuListe(const TBatimentTmx &etude, const QString &nomConduit = QString());

    // Shutter mode.
    bool OptionsImpressionFiche(bool &passageLibreGrille) override;
    void ApercuFiche(const TFicheVoletModeVolet &fiche) override;

    // Mode of the print under way: 0 none, 1 list, 2 shutter mode.
    uint8_t vModeEnCours = 0;

private:
    // Options dialog for a detailed print; on "Valider" the grille setting is
    // kept and the natural-extraction flag set as given.
    bool demandeOptions(bool desenfumageNaturel);
    int imprimeListe(const TBatimentTmx *etude, int indiceColonne);
    QWidget *m_parent = nullptr;
};

// The program's instance; null before its creation.
TfrmImpression *frmImpression();

// The column page's "Impression détaillée": the sheets of the current
// conduit (NumColonneEnCours, TypeColonneEnCours) of the current study;
// nothing without a print form, a study or such a conduit.
void ImprimeFichesColonneEnCours();
