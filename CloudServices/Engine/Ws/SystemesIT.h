#pragma once
// The four Italian residential ventilation systems: what the user enters
// about a dwelling, the terminal counts (and for the double flow its flows,
// plenums and machine) derived from it, the check of the entries against
// fixed limits (the first failure as an Italian message) and the articles
// of the installation added to a quote.
#include <QString>

#include <array>

class TDevisIT;

// What every system shares: the check and the pricing.
class TSystemeIT {
public:
    virtual ~TSystemeIT() = default;
    // The code of the first rule that fails; -1 when the entries are valid.
    virtual int ValidationProjet() const = 0;
    // Empties the quote's articles and the result text, then either gives
    // the message of the failed rule (empty for a rule without one) or adds
    // the system's articles to the quote.
    void SetPrix(TDevisIT &devis, QString &resultat);
    // The same on the current quote of the run.
    void SetPrix(QString &resultat);

protected:
    // The message of a failed rule (empty when it has none).
    virtual QString MessageValidation(int code) const = 0;
    virtual void AjouteArticles(TDevisIT &devis) = 0;
};

// The extractor system: single-phase extractors with self-regulating inlets.
class TSystemeVmcMonoIT : public TSystemeIT {
public:
    int FNombreDeBains = 0;
    bool FCuisine = false;
    int FNombreDeChambres = 0;
    bool FSejourSup35m2 = false;
    int FMontageSoufflageCadre = 0; // inlets in a window frame
    int FMontageSoufflageBoite = 0; // in a roller-shutter box
    int FMontageSoufflageMural = 0; // in a wall
    std::array<int, 2> FDonneesExtraction{};
    std::array<int, 9> FDonneesSoufflage{}; // the first 8 used

    int NombreDeBouchesDeSoufflage() const { return FNombreDeChambres + (FSejourSup35m2 ? 1 : 0); }
    int NombreDeMontagesDeBouchesDeSoufflage() const
    {
        return FMontageSoufflageCadre + FMontageSoufflageBoite + FMontageSoufflageMural;
    }
    // Fills the counts arrays (done again by SetPrix).
    void CalculerDonnees();
    int ValidationProjet() const override;

protected:
    QString MessageValidation(int code) const override;
    void AjouteArticles(TDevisIT &devis) override;
};

class TSystemeSempliceFlussoIT : public TSystemeIT {
public:
    int FSurface = 90; // m²
    bool FPremium = false;
    int FNombreDeBainsFenetres = 0;
    bool FCuisineOuBainsSansFenetres = false;
    int FNombreDeChambres = 0;
    bool FSejourSup35m2 = false;
    int FMontageSoufflageCadre = 0;
    int FMontageSoufflageBoite = 0;
    int FMontageSoufflageMural = 0;
    bool FTypeDistrib = false;
    int FTypeConduit = 3;
    int FTypeExpulsion = 0;
    std::array<int, 3> FDonneesExtraction{};
    std::array<int, 8> FDonneesSoufflage{};
    int FDonneesConduit = 0;

    int Machine() const { return FPremium ? 0 : 1; }
    int NombreDeBouchesDeSoufflage() const { return FNombreDeChambres + (FSejourSup35m2 ? 1 : 0); }
    int NombreDeBouchesDExtraction() const { return FNombreDeBainsFenetres + 1; }
    int NombreDeMontagesDeBouchesDeSoufflage() const
    {
        return FMontageSoufflageCadre + FMontageSoufflageBoite + FMontageSoufflageMural;
    }
    int ValidationProjet() const override;

protected:
    QString MessageValidation(int code) const override;
    void AjouteArticles(TDevisIT &devis) override;
};

// The double-flow system with heat recovery.
class TSystemeDoppioFlussoIT : public TSystemeIT {
public:
    int FSurface = 0;      // m²
    int FInstallation = 0; // 0, 1 or 2
    bool FPremium = false;
    int FNombreDeBainsFenetres = 0;
    bool FCuisine = false;
    int FNombreDeBainsSansFenetres = 0;
    int FNombreDeChambres = 0;           // bedrooms under 10 m²
    int FNombreDeChambresParentales = 0; // bedrooms over 10 m²
    bool FSejourSup35m2 = false;
    int FTypeDistrib = 0;
    int FTypeConduit = 3;
    int FTypeExpulsion = 0;
    int FTypeAirNeuf = 0;
    int FTypeBoucheExtraction = 0;
    int FTypeBoucheSoufflage = 0;
    int FTypeEchangeur = 1;
    std::array<int, 6> FDonneesExtraction{};
    std::array<int, 5> FDonneesSoufflage{};
    int FDonneesConduit = 0;

    int DebitExtraction() const; // m³/h
    int DebitSoufflage() const;  // m³/h
    int NombreDeBouchesDeSoufflage() const;
    int NombreDeBouchesDExtraction() const;
    int NombrePlenumsExtraction() const;
    int NombrePlenumsSoufflage() const;
    // The machine by surface, installation and premium choice; -1 outside the table.
    int Machine() const;
    int ValidationProjet() const override;

protected:
    QString MessageValidation(int code) const override;
    void AjouteArticles(TDevisIT &devis) override;
};

// The distributed system with recovery of the Zifa range.
class TSystemeZifaIT : public TSystemeIT {
public:
    int FNombreDeChambres = 0;
    int FSejour = 0; // 0 no living room, 1 or 2 its kind
    std::array<int, 9> FDonneesSoufflage{};

    int NombreDeBouchesDeSoufflage() const;
    void CalculerDonnees() {}
    int ValidationProjet() const override;

protected:
    QString MessageValidation(int code) const override;
    void AjouteArticles(TDevisIT &devis) override;
};
