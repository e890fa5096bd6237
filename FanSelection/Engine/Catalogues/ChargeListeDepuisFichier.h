#pragma once
// Reading a text file into a list of lines (the documentation list).
#include <QString>
#include <QStringList>

#include <optional>

// The file's lines (byte-order mark, UTF-8 or Windows-1252), or nothing when
// the file is empty. A file that cannot be opened also gives nothing, with a
// French message in erreur when given.
std::optional<QStringList> ChargeListeDepuisFichier(const QString &nomFichier, QString *erreur = nullptr);
