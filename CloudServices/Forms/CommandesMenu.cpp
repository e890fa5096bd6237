#include "CloudServices/Forms/CommandesMenu.h"

#include "CloudServices/Forms/FrmContact.h"
#include "CloudServices/Forms/FrmDocs.h"
#include "CloudServices/Forms/FrmDocumentation.h"
#include "CloudServices/Forms/FrmXMLMaj.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "StudyModel/Forms/Menu.h"

#include <QPointer>

namespace {
// Shows the dialog while it exists.
template <class D>
std::function<void()> montre(D *dialogue)
{
    return [d = QPointer<D>(dialogue)] {
        if (d)
            d->exec();
    };
}
} // namespace

void BrancheMenuServices(Tfrm_menu &menu)
{
    if (TfrmXMLMaj *maj = frmXMLMaj()) {
        const QPointer<TfrmXMLMaj> p(maj);
        menu.definitVerificationMaj([p](QObject *emetteur) {
            if (p)
                p->LancerProcedureMiseAJour(emetteur);
        });
        menu.definitCommande(CommandeMenu::OptionsInternet, [p] {
            if (p)
                p->AfficherOptionsInternet();
        });
    }
    // The documents window is made on its first use.
    const auto documents = [] {
        if (TfrmDocs *docs = frmDocs())
            docs->exec();
    };
    menu.definitCommande(CommandeMenu::Documents, documents);
    CommandesGestionProjet().definit(CommandeGestionProjet::Documentation, documents);
    if (TfrmDocumentation *documentation = frmDocumentation())
        menu.definitCommande(CommandeMenu::Documentation, montre(documentation));
    if (Tfrm_contact *contact = frm_contact())
        CommandesGestionProjet().definit(CommandeGestionProjet::Contact, montre(contact));
}
