#pragma once
// The widgets of the column page's own inputs, made from the descriptor
// table and kept equal to the page's control values both ways: a user action
// goes to the values, a change of the values comes back into the widget with
// its signals blocked. Each widget carries its designed name.
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/SoucheAmenee.h"

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

class TWidgetsPageColonne : public QObject {
    Q_OBJECT
public:
    TWidgetsPageColonne(TControlesColonne &controles, QWidget *parent);

    QWidget *Widget(TControleColonne id) const { return m_widgets[static_cast<std::size_t>(id)]; }
    // The caption beside a field ("lbl_" + its name); nullptr when none.
    QLabel *Etiquette(TControleColonne id) const { return m_etiquettes[static_cast<std::size_t>(id)]; }

    // A field and its caption on a row of a grid (caption right-aligned in
    // column `colonne`, the field after it).
    void Place(QGridLayout *grille, TControleColonne id, int ligne, int colonne = 0);
    // A group box filled with its controls, in table order, two per row;
    // enColonne: one under the other, for a narrow place.
    QWidget *Cadre(TControleColonne cadre, bool enColonne = false);

    // A widget beside a placed control (its help picture) that is shown and
    // hidden with it, never left alone beside an empty place.
    void Accompagne(TControleColonne id, QWidget *compagnon);

    // After a user's edit, click or choice has reached the values.
    std::function<void(TControleColonne)> apresAction;

    // Brings one widget (or all, for -1) back to the values.
    void MetAJour(int controle);

    // While frozen, the widgets wait: each one whose values changed is
    // brought up to them once, when the last freeze ends. Work that shows
    // the page another row for a moment (the fan row's flows computed with
    // a floor selected) then never hides, disables or rewrites the field the
    // user is in on the way.
    class TGel {
    public:
        explicit TGel(TWidgetsPageColonne &widgets);
        ~TGel();
        TGel(const TGel &) = delete;
        TGel &operator=(const TGel &) = delete;

    private:
        TWidgetsPageColonne &m_widgets;
    };

private:
    QWidget *CreeWidget(const TDescripteurControleColonne &d);
    void ReconstruitChoix(TControleColonne id);

    TControlesColonne &m_controles;
    QWidget *m_parent;
    std::vector<QWidget *> m_widgets;
    std::vector<QLabel *> m_etiquettes;
    std::vector<std::pair<TControleColonne, QWidget *>> m_compagnons;
    int m_gel = 0;
    std::vector<bool> m_enAttente;   // by control: changed while frozen
};

// The requirements box of the outlet page: one button a requirement
// (btTest1, btTest2) with its picture, met or not; a click on a failed one
// shows the requirements the conduit must meet. Its "Tag" property holds
// the first failing floor, -1 when none.
QGroupBox *CreeExigencesSouche(QWidget *parent);
void AfficheExigencesSouche(QGroupBox *cadre, const std::array<TIndicateurExigence, 2> &exigences);
