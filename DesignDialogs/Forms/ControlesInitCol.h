#pragma once
// The widgets of the conduit set-up dialog, made from the descriptor table
// and kept equal to the option store both ways: a user action goes to the
// store (which runs its rules), a change in the store comes back into the
// widget with its signals blocked. Each widget carries its designed name.
#include "DesignDialogs/Engine/InitCol/DescripteursInitCol.h"
#include "StudyModel/Engine/SaisieNumerique.h"
#include "StudyModel/Forms/ImagesInterface.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QWidget;
class TOptionsInitCol;

class TControlesInitCol : public QObject {
    Q_OBJECT
public:
    TControlesInitCol(TOptionsInitCol &options, QWidget *parent);

    // Creates every widget (not yet placed) and mirrors the store.
    void Cree();
    QWidget *Widget(TControleInitCol id) const { return m_widgets[static_cast<std::size_t>(id)]; }
    // The caption label beside a field ("lbl_" + its name); nullptr when none.
    QLabel *Etiquette(TControleInitCol id) const { return m_etiquettes[static_cast<std::size_t>(id)]; }
    // A frame's inner grid: label column, field column.
    QGridLayout *Grille(TControleInitCol cadre) const;

    // Places every control of the frame (in table order) into its grid, and
    // nested frames within it.
    void RemplitCadre(TControleInitCol cadre);
    // A sub-page: its top frames and controls in two columns (the first
    // `gauche` names on the left, the rest on the right).
    QWidget *CreeSousPage(const QString &page, const QStringList &gauche);

    // Routing of what the generic binding does not decide: typing in the
    // wizard's fields and clicks on push buttons.
    std::function<void(TControleInitCol, const QString &)> saisieTexte;
    std::function<void(TControleInitCol)> clicBouton;
    // Called after a user's click or choice has reached the store.
    std::function<void(TControleInitCol)> apresAction;
    // Set before Cree() by a screen that shows these fields under its own
    // rules: the range of a number field (the set-up dialog's, PlageInitCol,
    // when none), and whether a text that is not a value yet reaches the
    // store too (as in the wizard's first steps), the screen checking its
    // fields before it uses them.
    std::function<TPlageSaisie(TControleInitCol)> plage;
    bool saisieIncomplete = false;

    // Brings one widget (or all, for -1) back to the store's state.
    void MetAJour(int controle);

private:
    QWidget *CreeWidget(const TDescripteurControle &d);
    std::function<TPlageSaisie()> SourcePlage(TControleInitCol id) const;
    void ReconstruitChoix(const TDescripteurControle &d);
    void Place(QGridLayout *grille, int &ligne, const std::vector<const TDescripteurControle *> &controles,
               std::size_t &i);

    TOptionsInitCol &m_options;
    QWidget *m_parent;
    std::vector<QWidget *> m_widgets;
    std::vector<QLabel *> m_etiquettes;
};

