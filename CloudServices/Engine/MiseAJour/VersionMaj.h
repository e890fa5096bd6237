#pragma once
// Versions of the update list compared with the installed one. A version is
// a dotted list of decimal numbers ("5.6.0.12"); fields compare as numbers
// one by one, a missing field counting 0, so that leading zeros and the
// length of a field play no part (5.06 is 5.6, 5.6.0.10000 is after
// 5.6.0.9999, 5.6 is 5.6.0.0).
#include <QString>
#include <QStringList>

#include <optional>

// The fields of a version text, each without its leading zeros ("0" for a
// zero); nothing when the text is not such a list (empty, an empty field, a
// sign, a letter). Blanks around the text are ignored.
std::optional<QStringList> ChampsVersion(const QString &texte);

// Negative, 0 or positive as a is before, equal to or after b.
int CompareVersions(const QStringList &a, const QStringList &b);

// True when the installed version is not older than the list's. The list's
// version must be a version (nothing otherwise: the list cannot be used); an
// installed text that is not one ("Erreur" for a program without version
// information) counts as older than any version, so an update is offered.
std::optional<bool> VersionEstAJour(const QString &versionInstallee, const QString &versionListe);
