#pragma once
// The texts of the screens that the material-list rules write into option
// rows: the captions of the option check boxes (they serve as characteristic
// designations) and the items of the option lists (value designations), of
// the conduit set-up dialog and of the column page, by the control's
// designed name. The rules never read a form: the list is built from this
// record, filled from the dialog's option store and the column page's
// captions when a list is made.
#include <QHash>
#include <QString>
#include <QStringList>

class TOptionsInitCol;

class TOptionsListeMateriel {
public:
    // The texts the dialog and the column page are designed with.
    TOptionsListeMateriel();

    // Caption of a check box; empty for a control the record does not hold.
    QString Legende(const QString &controle) const;
    // Items of a list.
    QStringList Items(const QString &controle) const;
    // The item of a list at a floor's index; -1 takes the item siAucun.
    // Empty when the index (or siAucun) lies outside the list.
    QString Item(const QString &controle, int indice, int siAucun = 0) const;
    // A list's text as the dialog shows it (its item at the current index).
    QString TexteCourant(const QString &controle) const;

    void DefinitLegende(const QString &controle, const QString &legende);
    void DefinitItems(const QString &controle, const QStringList &items);
    void DefinitTexteCourant(const QString &controle, const QString &texte);

    // The controls of the conduit set-up dialog whose captions, items or
    // current texts the rules read.
    static const QStringList &ControlesDialogue();
    // The check boxes of the column page whose captions the rules read, with
    // their designed captions.
    static const QList<QPair<QString, QString>> &LegendesPageColonne();

private:
    QHash<QString, QString> m_legendes;
    QHash<QString, QStringList> m_items;
    QHash<QString, QString> m_textesCourants;
};

// The record as the screens stand: every dialog control from the option
// store, every column-page caption from legendesPageColonne (by control
// name; a caption missing there keeps its designed text).
TOptionsListeMateriel OptionsListeMateriel(const TOptionsInitCol &dialogue,
                                           const QHash<QString, QString> &legendesPageColonne = {});
