#pragma once
// Conversion of the line table of a binary quote file into the XML quote:
// root "TDevis" with "FDate", "FNomChantier" and "TListeArticles", one
// "TArticle" per comment or article line, the "<CARAC>" lines that follow an
// article being its "TOption" elements. Written in ISO-8859-1.
#include "QuoteConverter/Engine/TenrdevisSAP.h"

#include <QByteArray>
#include <QString>

class QDate;
class QDomElement;

// A line is converted when its code is a decimal integer that is not 0, or
// when the code is 0 and the tag is neither empty nor one of the tags that are
// never converted on their own ("<SOUS>", "<TOTAL>", "<CARAC>"...).
bool IsLigneValide(const TenrdevisSAP &pLigne);

// When the line is a comment ("<COMM>" or "<PARA>"), writes its children under
// the article element pNoeud and gives True.
bool IsLigneCommentaire(const TenrdevisSAP &pLigne, QDomElement &pNoeud);

// Writes line vLigneActuelle of pDevis as an article under pNoeud, with the
// "<CARAC>" lines that follow it as options, and moves vLigneActuelle onto the
// last option consumed. Always True.
bool IsLigneArticle(const tabdevis &pDevis, QDomElement &pNoeud, int &vLigneActuelle);

// The XML quote's name: the binary file's name with its extension replaced by ".xml".
QString NomFichierXmlDevis(const QString &pFichierDev);
// True when the XML quote of that binary file would be the binary file itself
// (a binary file whose name already ends in ".xml"): converting it would
// replace, then delete, the only copy of the quote.
bool EstSonPropreDevisXml(const QString &pFichierDev);
// The sentence that refuses to convert such a file.
QString MessageSonPropreDevisXml(const QString &pFichierDev);

// The XML quote of the table, dated pDate, as the bytes of the file.
QByteArray DocumentDevisXml(const tabdevis &pDevis, const QString &pNomDuProjet, const QDate &pDate);

// Removes an XML quote left by an earlier run, so that after a conversion the
// file exists exactly when that conversion succeeded. Throws EConversionDevis
// when a file of that name is there and cannot be removed.
void SupprimeDevisXml(const QString &pFichierXml);

// Writes the XML quote of pDevis beside pFichierDev (replacing any earlier
// one, through a save file) and, when pEffacerFichierDev, then deletes the
// binary file. False when the quote could not be written: no XML file is
// left, and pRaison (when given) receives the sentence saying why.
bool DevToDostramekin(const tabdevis &pDevis, const QString &pFichierDev, const QString &pNomDuProjet,
                      bool pEffacerFichierDev, QString *pRaison = nullptr);
