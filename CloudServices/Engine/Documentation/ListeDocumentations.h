#pragma once
// The documentation list "Documentations.csv" (data folder): a first line of
// column titles, then one document per line, fields separated by ';':
//   1 first text shown, 2 category, 3 second text shown, 4 kind ("PDF" opens),
//   5 file relative to the documents folder, 6 and more further texts shown.
// Consecutive documents of one category form a group.
#include <QList>
#include <QString>
#include <QStringList>

inline const QString kFichierDocumentations = QStringLiteral("Documentations.csv");

// Bounds of the list: a document has its five fields and a few further
// texts; the file lists documents by the dozen.
inline constexpr int kChampsMaxDocumentation = 32;
inline constexpr int kDocumentsMaxDocumentation = 2000;
inline constexpr qint64 kTailleMaxDocumentations = 4 * 1024 * 1024; // bytes

struct TListeDocumentations {
    QStringList entetes;
    QList<QStringList> documents; // blank lines are skipped
    // Lines left out, one French sentence each (file and line named).
    QStringList refus;
};

// Field i (from 0) of a document; empty past its end.
QString ChampDocumentation(const QStringList &document, int i);
inline QString CategorieDocumentation(const QStringList &d) { return ChampDocumentation(d, 1); }
inline QString TypeDocumentation(const QStringList &d) { return ChampDocumentation(d, 3); }
inline QString FichierDocumentationListe(const QStringList &d) { return ChampDocumentation(d, 4); }

// Reads the file. False when it cannot be read (or is far beyond the size
// of a list), with the French reason in erreur; an empty file gives an empty
// list. A line of more than kChampsMaxDocumentation fields, and the lines
// after the kDocumentsMaxDocumentation-th document, are left out and told in
// refus.
bool ChargeListeDocumentations(const QString &chemin, TListeDocumentations &liste, QString &erreur);

struct TGroupeDocumentations {
    QString categorie;
    QList<int> documents; // positions in the list
};

// One group per run of consecutive documents of the same category: the
// categories A, A, B, A give A (two), B (one), A (one).
QList<TGroupeDocumentations> GroupeParCategorie(const QList<QStringList> &documents);
