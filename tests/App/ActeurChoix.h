#pragma once
// A designer making choices at random on the column page, through its
// widgets and dialogs only, choosing among what the screen offers (shown,
// enabled): flows typed, sizes and fans chosen, fan accessories and the
// discharge, "Options du volet pour cet étage" and "Options du conduit"
// validated with a change (another product page among them), the roof outlet
// validated, the fan networks edited, new conduits of both kinds through the
// wizard, another conduit opened. The same seed gives the same actions.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <random>

class QDialog;
class QTabWidget;
class QTableWidget;
class QWidget;
class TSessionColonne;

class TActeurChoix {
public:
    TActeurChoix(TSessionColonne &s, uint32_t graine) : s(s), hasard(graine) {}

    // One action; what it did, for the trace.
    QString agit();

    // The widget the last action's input left the keyboard on: the field
    // typed in, the box, list or button clicked (a dialog's button, once
    // the dialog closed), the grid clicked; nullptr when the action left
    // the page.
    QWidget *Clavier() const { return m_clavier; }

    // A number in [0, n).
    int entre(int n);

private:
    template <class T>
    T *unDe(const QList<T *> &l)
    {
        return l.isEmpty() ? nullptr : l.at(entre(static_cast<int>(l.size())));
    }

    QString clicLigne(bool etage);
    QString debit();
    QString taille();
    QString ventilateur();
    QString accessoire();
    QString optionsVolet();
    QString optionsConduit();
    QString souche();
    QString reseau();
    QString nouveauConduit();
    QString autreConduit();

    // The set-up dialog in its options modes: a change, then "Valider".
    QString piloteOptions(QDialog &d, bool autrePage);
    // One change among the controls shown and enabled under `zone`.
    QString changeUnControle(QWidget &zone, const QStringList &exclus = {});
    // The network editor: a component added or removed, then "Valider".
    QString piloteReseau(QDialog &d);
    // The wizard of a new conduit: its levels, section, product page, flow
    // and velocity, then "Valider".
    QString piloteAssistant(QDialog &d);
    // The fan page shown on the fan row: its inner pager (nullptr: none).
    QTabWidget *sousPagesVentilateur();

    TSessionColonne &s;
    std::mt19937 hasard;
    // The action tried made a choice (or went elsewhere); otherwise the
    // screen did not offer it and another one is drawn.
    bool m_agi = false;
    QPointer<QWidget> m_clavier;
};

// Clicks as the user does: a grid's cell (scrolled into view), a tab.
void ClicCellule(QTableWidget &g, int ligne, int colonne, bool doubleClic = false);
void ClicOnglet(QTabWidget &t, int index);
// The field's text replaced by `texte` key by key, then Enter when `entree`.
void TapeEtValide(QWidget &champ, const QString &texte, bool entree = true);
