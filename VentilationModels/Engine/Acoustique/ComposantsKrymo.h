#pragma once
// Components of an acoustic duct network, one class per family. Each one
// computes, for the sound power entering it, its attenuation, its
// regenerated noise and the power leaving it, and its pressure drop. Sizes
// in metres, flows in m3/h. The declared fields (names with the leading
// `f`, and the three spectra) are the JSON form the application server
// exchanges (MarshallingKrymo.h).
#include "VentilationModels/Engine/Acoustique/BandesKrymo.h"

#include <QString>

#include <memory>

class TServiceSilencieux;

// Family codes.
enum FamilleKrymo {
    kFamilleLineaire = 1,
    kFamilleCoude = 2,
    kFamilleDerivation = 3,
    kFamilleReduction = 4,
    kFamilleTransformation = 5,
    kFamilleRegistre = 6,
    kFamilleCompartimentage = 7,
    kFamilleAutre = 8,
    kFamilleGrille = 9,
    kFamillePiegeASon = 10,
};

class TComposantKrymo
{
public:
    explicit TComposantKrymo(int pFamille = 0) : fFamille(pFamille) {}
    virtual ~TComposantKrymo() = default;
    TComposantKrymo(const TComposantKrymo &) = default;
    TComposantKrymo &operator=(const TComposantKrymo &) = default;

    // Pressure drop (Pa) for the flow-direction code `pSens` (0 to 3; 0 and
    // 2 converging, 1 and 3 diverging in the branches). The base gives 0.
    virtual long double setPdc(int pSens);
    // Attenuation and regeneration for the entering power `pLw`, then
    // lw = CombinerSpectres(attenuation, regeneration, pLw). The base sets
    // the three spectra to 0.
    virtual void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw);
    // Name of the class on the wire.
    virtual const char *NomClasse() const { return "TComposantKrymo"; }
    // A copy of the same class, field for field.
    virtual std::unique_ptr<TComposantKrymo> Clone() const { return std::make_unique<TComposantKrymo>(*this); }

    bool isCirculaire() const { return fDiametre > 0; }
    bool isRectangulaire() const { return fLargeur > 0 && fHauteur > 0; }
    // 1 round (tested first), 2 rectangular, 0 neither.
    int getForme() const;
    // m/s; 0 when the section is not positive.
    double vitesse() const;
    void setDonnees(int pDebit, double pDiametre, double pLargeur, double pHauteur);
    double lwGlobal_dB() const { return NiveauGlobal_dB(lw); }
    double lwGlobal_dBA() const { return NiveauGlobal_dBA(lw); }

    int fFamille = 0;
    int fDebit = 0;
    double fDiametre = 0.0;
    double fLargeur = 0.0;
    double fHauteur = 0.0;
    TBandeDeFrequencesKrymo attenuation{};
    TBandeDeFrequencesKrymo regeneration{};
    TBandeDeFrequencesKrymo lw{};

protected:
    // lw from the two spectra and the entering power.
    void Combine(const TBandeDeFrequencesKrymo &entrant);
    // A negative flow or size, here or in the family's own fields: it has no
    // physical reading, and the formulas would turn it into absurd levels
    // (squares and logarithms of magnitudes), so the element computes nothing.
    virtual bool ValeurNegative() const;
    // With a negative value: zero spectra, the entering power passed through,
    // and true; the caller then stops.
    bool SansCalculSiNegatif(const TBandeDeFrequencesKrymo &entrant);
    // Sizes as the pressure-drop formulas take them (whole millimetres).
    long double Mm(double metres) const;
};

// Straight duct: kind 1 plain (round or rectangular), 2 plain round counted
// with its elbows, 3 to 5 lined.
class TLineaireKrymo : public TComposantKrymo
{
public:
    TLineaireKrymo(int pTypeLineaire = 0, double pLongueur = 0.0, int pNombreDeCoude = 0);
    long double setPdc(int pSens) override;
    void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw) override;
    const char *NomClasse() const override { return "TLineaireKrymo"; }
    std::unique_ptr<TComposantKrymo> Clone() const override { return std::make_unique<TLineaireKrymo>(*this); }

    int fTypeLineaire = 0;
    double fLongueur = 0.0;   // m
    int fNombreDeCoudes = 0;
protected:
    bool ValeurNegative() const override;
};

class TCoudeKrymo : public TComposantKrymo
{
public:
    TCoudeKrymo(int pAngle = 0, int pAubes = 0);
    long double setPdc(int pSens) override;
    void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw) override;
    const char *NomClasse() const override { return "TCoudeKrymo"; }
    std::unique_ptr<TComposantKrymo> Clone() const override { return std::make_unique<TCoudeKrymo>(*this); }

    int fAngle = 0;   // degrees
    int fAubes = 0;   // rectangular vane kinds 1 and 2
};

// Branch of kind 1 to 3 at 45, 90 or 180 degrees. Nature 1: the branch has
// its own section; nature 2: the branch carries the network on (its section
// is the running one).
class TDerivationKrymo : public TComposantKrymo
{
public:
    TDerivationKrymo(int pTypeDerivation = 0, int pAngle = 0, int pNature = 0, double pDiametreBranche = 0.0,
                     double pLargeurBranche = 0.0, double pHauteurBranche = 0.0, int pDebitTotalBranche = 0,
                     int pDebitTotalBranche2 = 0);
    long double setPdc(int pSens) override;
    void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw) override;
    const char *NomClasse() const override { return "TDerivationKrymo"; }
    std::unique_ptr<TComposantKrymo> Clone() const override { return std::make_unique<TDerivationKrymo>(*this); }

    int fTypeDerivation = 0;
    int fAngle = 0;
    int fNature = 0;
    double fDiametreBranche = 0.0;
    double fLargeurBranche = 0.0;
    double fHauteurBranche = 0.0;
    int fDebitTotalBranche = 0;
    int fDebitTotalBranche2 = 0;
protected:
    bool ValeurNegative() const override;
};

// Size change: kind 1 abrupt, 3 progressive.
class TReductionKrymo : public TComposantKrymo
{
public:
    TReductionKrymo(int pTypeReduction = 0, double pNouveauDiametre = 0.0, double pNouvelleLargeur = 0.0,
                    double pNouvelleHauteur = 0.0, int pAngleTransition = 0);
    long double setPdc(int pSens) override;
    void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw) override;
    const char *NomClasse() const override { return "TReductionKrymo"; }
    std::unique_ptr<TComposantKrymo> Clone() const override { return std::make_unique<TReductionKrymo>(*this); }

    int fTypeReduction = 0;
    double fNouveauDiametre = 0.0;
    double fNouvelleLargeur = 0.0;
    double fNouvelleHauteur = 0.0;
    int fAngleTransition = 0;
protected:
    bool ValeurNegative() const override;
};

// Section-shape change, round to rectangular or back.
class TTransformationKrymo : public TComposantKrymo
{
public:
    TTransformationKrymo(double pNouveauDiametre = 0.0, double pNouvelleLargeur = 0.0, double pNouvelleHauteur = 0.0,
                         int pAngleTransition = 0);
    long double setPdc(int pSens) override;
    void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw) override;
    const char *NomClasse() const override { return "TTransformationKrymo"; }
    std::unique_ptr<TComposantKrymo> Clone() const override { return std::make_unique<TTransformationKrymo>(*this); }

    double fNouveauDiametre = 0.0;
    double fNouvelleLargeur = 0.0;
    double fNouvelleHauteur = 0.0;
    int fAngleTransition = 0;
protected:
    bool ValeurNegative() const override;
};

class TRegistreKrymo : public TComposantKrymo
{
public:
    explicit TRegistreKrymo(int pAngleFermeture = 0);
    long double setPdc(int pSens) override;
    void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw) override;
    const char *NomClasse() const override { return "TRegistreKrymo"; }
    std::unique_ptr<TComposantKrymo> Clone() const override { return std::make_unique<TRegistreKrymo>(*this); }

    int fAngleFermeture = 0;   // degrees
};

// Fire-compartment piece of kind 1 to 3 (round only).
class TCompartimentageKrymo : public TComposantKrymo
{
public:
    explicit TCompartimentageKrymo(int pTypeCompartimentage = 0);
    long double setPdc(int pSens) override;
    void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw) override;
    const char *NomClasse() const override { return "TCompartimentageKrymo"; }
    std::unique_ptr<TComposantKrymo> Clone() const override { return std::make_unique<TCompartimentageKrymo>(*this); }

    int fTypeCompartimentage = 0;
};

// Another element: its input spectra, or the noise-rating curve of its NR
// number for the regeneration from 125 Hz up.
class TAutreKrymo : public TComposantKrymo
{
public:
    explicit TAutreKrymo(const QString &pLibelle = QString(), int pIsoNr = 0);
    void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw) override;
    const char *NomClasse() const override { return "TAutreKrymo"; }
    std::unique_ptr<TComposantKrymo> Clone() const override { return std::make_unique<TAutreKrymo>(*this); }

    QString fLibelle;
    int fIsoNr = 0;
};

// Grille: no attenuation, the regeneration of the input.
class TGrilleKrymo : public TComposantKrymo
{
public:
    explicit TGrilleKrymo(double pAk = 0.0);
    void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw) override;
    const char *NomClasse() const override { return "TGrilleKrymo"; }
    std::unique_ptr<TComposantKrymo> Clone() const override { return std::make_unique<TGrilleKrymo>(*this); }

    double fAk = 0.0;
};

// Silencer: round ones from the tables of the maker's silencers, with or
// without baffles; rectangular ones (not the maker's standard one) sized by
// the outside sizing service.
class TPiegeASonKrymo : public TComposantKrymo
{
public:
    TPiegeASonKrymo();
    long double setPdc(int pSens) override;
    void setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw) override;
    const char *NomClasse() const override { return "TPiegeASonKrymo"; }
    std::unique_ptr<TComposantKrymo> Clone() const override { return std::make_unique<TPiegeASonKrymo>(*this); }

    // "UBRA" for the reference "TRAZU BS", else the reference.
    QString refProduitKelvo() const;
    // "KrymoBaffle.jpg", or "KrymoBaffleEnRives.jpg" with baffles and edges.
    QString imgProduit() const;

    bool fUbraAuto = false;   // the maker's standard silencer, not sized by the service
    QString fRefProduit;
    int fPoidsEstimatif = 0;
    double fProfondeur = 0.0;
    int fEpaisseur = 0;        // baffle thickness
    int fEpaisseurRives = 0;
    int fNbBaffles = 0;
    int fEcartement = 0;
    double fPdc = 0.0;         // Pa
    double fVitesseEntreBaffles = 0.0;
    QString fMessageErreur;    // last message ("diametre", or the service's failure)
    int fPuissanceSouhaitee = 0;
    int fPressionSouhaitee = 0;
    int fDistance = 8;

    // The sizing service of the rectangular silencers (not owned, not on the
    // wire). Without one, each sizing reads the service's settings from the
    // secret store and calls it; a calculation run on a worker thread is
    // given a service made beforehand on the application's thread.
    TServiceSilencieux *service = nullptr;
};
