#pragma once
// The update list published on the software site ("live.xml", of which the
// last one fetched is kept as "KELVO_MaJ.xml" in the user folder):
//
//   <debut><LOGICIELS><TROMALYXE>
//     <nom_logiciel>…</nom_logiciel> <version>5.6.0.12</version>
//     <mis_a_jour>…</mis_a_jour> <nom_fichier_a_telecharger>…</nom_fichier_a_telecharger>
//     <taille_fichier>…</taille_fichier> <sha256>…</sha256>
//   </TROMALYXE></LOGICIELS></debut>
//
// One element per software under "LOGICIELS", named by its code. The size
// (bytes) and SHA-256 (hexadecimal) of the installer let the download be
// checked before it can run; older readers ignore them.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

inline const QString kNomListeMaj = QStringLiteral("live.xml");
inline const QString kNomSignatureListeMaj = QStringLiteral("live.xml.sig");
inline const QString kNomCopieListeMaj = QStringLiteral("KELVO_MaJ.xml");

// Bounds of the list: it names a few programs, so anything much larger is
// not a list; each field is a short text.
inline constexpr qint64 kTailleMaxListeMaj = 256 * 1024; // bytes
inline constexpr int kLongueurMaxNomLogiciel = 100;
inline constexpr int kLongueurMaxVersion = 32;
inline constexpr int kLongueurMaxDate = 40;
inline constexpr int kLongueurMaxNomFichier = 255;
inline constexpr int kLongueurMaxChampTechnique = 100; // size, checksum

// This program's entry of the list.
struct TEntreeMaj {
    QString nomLogiciel;       // "nom_logiciel"
    QString version;           // "version"
    QString date;              // "mis_a_jour", shown as written
    QString nomTelechargement; // "nom_fichier_a_telecharger", as written
    qint64 taille = -1;        // "taille_fichier"; -1 when missing or not a size
    QByteArray sha256;         // "sha256" (32 bytes); empty when missing or not one
};

// The entry of `codeLogiciel` in the list; nothing when the document is not
// well-formed, its root is not "debut" or it holds no such entry under
// "LOGICIELS", nor when the list or a field of the entry is beyond its
// bound (raison then says which, in French). A missing field reads as empty;
// the first element of a name counts. Attributes and other elements are
// ignored.
std::optional<TEntreeMaj> LitListeMaj(const QByteArray &xml, const QString &codeLogiciel, QString *raison = nullptr);
// The same from a file (the saved copy); nothing when it cannot be read.
std::optional<TEntreeMaj> LectureFichierMaj(const QString &chemin, const QString &codeLogiciel,
                                            QString *raison = nullptr);

// The bare file name of an installer named by the list: its last path part,
// without blanks around it; empty when nothing usable remains ("", ".",
// "..", or a control character).
QString NomFichierNu(const QString &nom);
// The address of a file of the site's folder: the folder's address followed
// by the name, percent-encoded (so "?", "#" or "%" stay part of the name).
QUrl UrlFichierSite(const QUrl &dossier, const QString &nomNu);
