#include "CloudServices/Forms/CommandesMenu.h"

#include "CloudServices/Forms/FrmDocs.h"
#include "CloudServices/Forms/FrmDocumentation.h"
#include "CloudServices/Forms/FrmXMLMaj.h"
#include "StudyModel/Forms/Menu.h"

void BrancheMenuServices(Tfrm_menu &menu)
{
    if (TfrmXMLMaj *maj = frmXMLMaj()) {
        menu.definitVerificationMaj([maj](QObject *emetteur) { maj->LancerProcedureMiseAJour(emetteur); });
        menu.definitCommande(CommandeMenu::OptionsInternet, [maj] { maj->AfficherOptionsInternet(); });
    }
    if (TfrmDocs *docs = frmDocs())
        menu.definitCommande(CommandeMenu::Documents, [docs] { docs->exec(); });
    if (TfrmDocumentation *documentation = frmDocumentation())
        menu.definitCommande(CommandeMenu::Documentation, [documentation] { documentation->exec(); });
}
