#pragma once
// The two records that go with every quote call to the application server:
// the current user's customer profile (TClient, and its twin with private
// fields TInterfaceClient) and the program's software record (TLogiciel).
// Their public fields, under these names, are their JSON members on the wire
// (JsonKelvoCloud.h). The run holds one of each (ClientCourant,
// LogicielCourant); a quote call sends copies.
#include <QString>

class TInterfaceClient;

class TClient {
public:
    QString Civilite, Nom, Prenom, Societe, Siren, Adresse, CodePostal, Ville, Mail, Agence, Pays, Province,
        Activite, Telephone, Fonction, Metier, Correspondant, SiteWeb;

    // Copies every field of the other record.
    void assign(const TClient &pClient);
    void assign(const TInterfaceClient &pInterfaceClient);
    // The same person and company: title, names, company, address, postcode,
    // town, country, telephone, job title and trade equal (case-sensitive);
    // the e-mail and the other fields are not compared.
    bool estCeQueCEstLeMemeClient(const TClient &pClientAComparer) const;
    // "J.D." from Jeanne Dupont; "D." without a first name. A name is tested
    // for emptiness before it is trimmed, so a name of blanks gives "." alone.
    QString GetInitiales() const;
};

// The same customer data behind accessors.
class TInterfaceClient {
public:
#define TMX_PROPRIETE_CLIENT(Nom)                                                                            \
    const QString &Nom() const { return F##Nom; }                                                            \
    void Set##Nom(const QString &valeur) { F##Nom = valeur; }
    TMX_PROPRIETE_CLIENT(Civilite)
    TMX_PROPRIETE_CLIENT(Nom)
    TMX_PROPRIETE_CLIENT(Prenom)
    TMX_PROPRIETE_CLIENT(Societe)
    TMX_PROPRIETE_CLIENT(Siren)
    TMX_PROPRIETE_CLIENT(Adresse)
    TMX_PROPRIETE_CLIENT(CodePostal)
    TMX_PROPRIETE_CLIENT(Ville)
    TMX_PROPRIETE_CLIENT(Mail)
    TMX_PROPRIETE_CLIENT(Agence)
    TMX_PROPRIETE_CLIENT(Pays)
    TMX_PROPRIETE_CLIENT(Province)
    TMX_PROPRIETE_CLIENT(Activite)
    TMX_PROPRIETE_CLIENT(Telephone)
    TMX_PROPRIETE_CLIENT(Fonction)
    TMX_PROPRIETE_CLIENT(Metier)
    TMX_PROPRIETE_CLIENT(Correspondant)
    TMX_PROPRIETE_CLIENT(SiteWeb)
#undef TMX_PROPRIETE_CLIENT

    void assign(const TInterfaceClient &pInterfaceClient) { *this = pInterfaceClient; }
    void assign(const TClient &pClient);

private:
    QString FCivilite, FNom, FPrenom, FSociete, FSiren, FAdresse, FCodePostal, FVille, FMail, FAgence, FPays,
        FProvince, FActivite, FTelephone, FFonction, FMetier, FCorrespondant, FSiteWeb;
};

class TLogiciel {
public:
    QString Nom, Version, DateInstal, Repertoire, Compilation;
    int NbNouveauProjet = 0;
    int NbPasInteresseParNews = 0;
    int NbInteresseParNews = 0;
    int NbCollectif = 0;
    int NbTertiaire = 0;
    int NbIndividuel = 0;
    int NbHybride = 0;
    int NbHotel = 0;

    void assign(const TLogiciel &pLogiciel) { *this = pLogiciel; }
};

// The run's records. The customer record starts empty (the forms that know
// the user fill it); the software record names the program, its version and
// its folder.
TClient &ClientCourant();
TLogiciel &LogicielCourant();
