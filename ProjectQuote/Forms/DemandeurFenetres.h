#pragma once
// What the project page asks the user, with the program's message boxes, the
// study file dialogs and an input box.
#include "ProjectQuote/Engine/GestionProjet.h"

class QWidget;

class TDemandeurFenetres : public TDemandeurGestionProjet {
public:
    // parent: the window the dialogs stand over.
    explicit TDemandeurFenetres(QWidget *parent) : m_parent(parent) {}

    Platform::Answer Question(const QString &texte) override;
    Platform::Answer QuestionOuiNon(const QString &texte) override;
    void Message(Platform::MessageKind genre, const QString &texte) override;
    QString FichierAOuvrir(const QString &dossier) override;
    QString FichierAEnregistrer(const QString &dossier, const QString &nom) override;
    std::optional<QString> Saisie(const QString &titre, const QString &invite, const QString &defaut) override;

private:
    QWidget *m_parent;
};
