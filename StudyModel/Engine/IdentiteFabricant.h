#pragma once
// The maker's identity as the program shows it: the contact box and the
// footer of the PDF reports read it here, so that they always agree.
#include <QString>
#include <QStringList>

struct TIdentiteFabricant {
    QString Nom;         // company name
    QString Rue;         // street line of the postal address
    QString Ville;       // postal code and town
    QString Pays;
    QString Telephone;   // as dialled in France
    QString Site;        // web site address (https)

    // The site without its scheme ("www.…"), as printed.
    QString SiteAffiche() const;
    // The postal address on three lines: name, street, town and country.
    QStringList AdressePostale() const;
    // The one-line footer of the reports: name, address and site.
    QString LignePiedDePage() const;
};

const TIdentiteFabricant &IdentiteFabricant();
