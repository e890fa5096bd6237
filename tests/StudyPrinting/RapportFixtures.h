#pragma once
// Shared set-up of the report tests: the shipped catalogues (fans, product
// catalogue, motor data), the interface texts the reports read, a fan of the
// sample catalogue prepared on a smoke-extraction duty, a report object
// pointing at the shipped pictures, and the checks every written PDF passes
// (pdfinfo, qpdf --check, pdftoppm, pdftotext).
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class TBaseVentilateur;
class TBaseZelbor;
class TClumberaNew;
class TDonneesElectriques;
class TEditionRapport;
class TSaisie;

namespace RapportFixtures {

QString Ressource(const QString &relatif = QString());
// The sample fan catalogue, loaded on each call (tests change its fans).
std::unique_ptr<TBaseZelbor> CatalogueVentilateurs();
const TClumberaNew &Produits();
const TDonneesElectriques &Electriques();
// The interface texts the reports read, as the fan module fills them.
void RemplitTextesInterface();

// Extraction duty of a smoke search (Metier 5, 20 % leakage).
void SaisieExtraction(TSaisie &s, double qmax, double pmax, double qmin = 0, double pmin = 0);
// The fan on its extraction pass with its pressures at the duty points.
void PrepareVentilateur(TBaseVentilateur &v, const TSaisie &s);

// A report on the shipped pictures and catalogues, page numbers from 1, a
// fixed date.
void PrepareRapport(TEditionRapport &r, const QString &fichier, const TBaseZelbor *liste);

// Runs a tool; its standard output (empty and a failure recorded when it
// fails).
QString Outil(const QString &programme, const QStringList &arguments, bool *ok = nullptr);
// pdfinfo, qpdf --check and pdftoppm accept the file; returns its text
// (pdftotext -layout) and its page count.
QString VerifiePdf(const QString &fichier, int *pages = nullptr);
// Page n (from 1) rendered at that resolution.
QImage PagePdf(const QString &fichier, int page, int dpi);
// Compares with a reference picture of tests/data/ (written instead when
// TMX_ECRIT_REFERENCES is set): a small share of pixels may differ.
void CompareAvecReference(const QImage &image, const QString &reference);

} // namespace RapportFixtures
