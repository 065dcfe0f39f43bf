/*
 * Finds the latest visit of a container, lists its photos with tick boxes and stores which of them
 * are to be sent. procura runs when the number box loses focus; it fills the heading first from
 * the latest receiving pre-registration and then from the latest visit, and loads the photo list.
 * crunId_ joins the two halves: procura sets it when a visit is found, and envia refuses to work
 * while it is 0. The ticks live in the photo panel, and envia reads them back just before the
 * write.
 */
#include "gate/consulta/frmSolicEnvioFotos.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/PainelArquivos.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "gate/dados/Fotos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Sunken label for a read-only value. It is not registered anywhere, so the form keeps a pointer
// to each one and limpa lists them by hand; a new label must be added there.
QLabel* valor(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(160);
    return l;
}

}  // namespace

frmSolicEnvioFotos::frmSolicEnvioFotos(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSolicEnvioFotos"));
    setWindowTitle(QStringLiteral("Selecionar e Enviar Fotos"));
    // Integer division, so the property holds 13.
    setProperty("qvTopo", 200 / 15);

    auto* tudo = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    txtCntr = novaCaixa(this, QStringLiteral("txtCntr"), 11);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    lblDtEntrada = valor(this, QStringLiteral("lblDtEntrada"));
    poeCampo(g, 0, 2, QStringLiteral("Dt. Entrada"), lblDtEntrada);
    LblArmador = valor(this, QStringLiteral("LblArmador"));
    poeCampo(g, 1, 0, QStringLiteral("Armador"), LblArmador);
    LblTamanho = valor(this, QStringLiteral("LblTamanho"));
    poeCampo(g, 1, 2, QStringLiteral("Tipo"), LblTamanho);
    lblTipoEntrada = valor(this, QStringLiteral("lblTipoEntrada"));
    g->addWidget(lblTipoEntrada, 2, 1, 1, 3);
    tudo->addLayout(g);

    NomesPainelArquivos nomes;
    nomes.lista = QStringLiteral("LvwImg");
    nomes.todos = QStringLiteral("ChkAll");
    nomes.quadroPrevia = QStringLiteral("FrameImage");
    nomes.previa = QStringLiteral("Image1");
    nomes.zoom = QStringLiteral("CmdZoomFoto");
    nomes.textoZoom = QStringLiteral("&Ampliar");
    // The zoom button stands with the screen's buttons: no action frame, no folder or name boxes.
    nomes.quadroAcoes = false;
    nomes.previaEsticada = true;
    nomes.unidades = QStringLiteral("Drive1");
    nomes.pastas = QStringLiteral("Dir1");
    // Integer division gives 280.
    nomes.larguraNome = 4200 / 15;
    fotos_ = new PainelArquivos(TipoArquivos::Fotos, nomes, this);
    tudo->addWidget(fotos_, 1);

    auto* botoes = new QHBoxLayout;
    cmdLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    cmdLimpar->setObjectName(QStringLiteral("cmdLimpar"));
    cmdGravar = new QPushButton(QStringLiteral("&Enviar"), this);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    botoes->addStretch();
    botoes->addWidget(cmdLimpar);
    botoes->addWidget(cmdGravar);
    cmdSair = poeBotaoSair(this, botoes);
    tudo->addLayout(botoes);

    alvoF4(txtCntr);
    aoPerderFoco(txtCntr, [this](QWidget* novo) { procura(novo); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmSolicEnvioFotos::envia);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmSolicEnvioFotos::limpa);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// The widget taking the focus is not looked at: the look-up runs wherever the focus goes, provided
// the box is not empty.
void frmSolicEnvioFotos::procura(QWidget*)
{
    if (txtCntr->text().isEmpty())
        return;
    // Upper case, apostrophes out, then trimmed: blanks an apostrophe left at an end go too.
    const QString n = txtCntr->text().toUpper().remove(QLatin1Char('\'')).trimmed();
    // The cleaned number is written back, so the box shows exactly what is searched.
    txtCntr->setText(n);
    // Shows the message and returns the focus to the box, so that the number can be corrected at
    // once.
    const auto volta = [this](const QString& m) {
        aviso(m);
        txtCntr->setFocus(Qt::OtherFocusReason);
    };
    if (!ValidaPrefixoCntr(n.left(4)) || !ValidaNumeroCntr(n.mid(4, 7)))
        return volta(QStringLiteral("Número errado !"));
    // Exactly 11 characters are required here, which also refuses a number with extra characters
    // at the end: the two tests above see no more than the first 11.
    if (n.size() != 11)
        return volta(QStringLiteral("Numero errado !"));
    if (const QString falha = FalhaNumeroCntr(n, TesteCntr::SoDigito); !falha.isEmpty())
        return volta(falha);

    // The old photos go once the number has passed the checks and before the search, so a number
    // without a visit ends with an empty list. A refused number leaves the list as it was.
    fotos_->defineLinhas({});
    fotos_->esvaziaPrevia();
    Ampulheta ampulheta;
    CopiaClipboard(txtCntr);
    try {
        db::Connection& c = banco();
        // The pre-registration is optional, and so is the visit below; either can fill the heading
        // without the other.
        const auto pre = dados::ultimoPreCadastroRecebimento(c, n);
        const auto mostra = [this](const dados::EntradaDasFotos& e) {
            LblArmador->setText(e.armCode + QStringLiteral(" - ") + e.armNome);
            lblDtEntrada->setText(e.data.isValid() ? e.data.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString());
            LblTamanho->setText(e.tipoCode + QStringLiteral(" - ") + e.tipoNome);
        };
        if (pre) {
            mostra(*pre);
            // Only kinds 0 and 1 have a text here; any other leaves the label as it is.
            if (pre->tipoPreCadastro == 0)
                lblTipoEntrada->setText(QStringLiteral("DEVOLUÇÃO DE IMPORTAÇÃO"));
            else if (pre->tipoPreCadastro == 1)
                lblTipoEntrada->setText(QStringLiteral("DEVOLUÇÃO DE EXPORTAÇÃO"));
        }
        // Comes after the pre-registration on purpose of precedence: when both exist, the visit's
        // line, date and type overwrite those just shown. Photos are listed only when there is a
        // visit.
        if (const auto vis = dados::ultimaVisitaDoNumero(c, n)) {
            crunId_ = vis->id;
            mostra(*vis);
            // A blank name empties the entry kind; only a null one leaves it.
            if (vis->atividade)
                lblTipoEntrada->setText(vis->atividade->toUpper());
            // Without a pre-registration 0 is passed as its id. Each photo's id travels through
            // the list as text, and envia turns it back into a number; the stored mark sets the
            // first state of the tick.
            QList<ArquivoListado> linhas;
            for (const auto& f : dados::fotosParaEnvio(c, pre ? pre->id : 0, crunId_))
                linhas.append({f.nome, f.caminho, QString::number(f.id), f.marcada});
            fotos_->defineLinhas(linhas);
        }
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
    // Reached after a database error too, so the button follows the list in every case. The button
    // is looked up by the name given to the panel in the constructor.
    if (auto* zoom = findChild<QPushButton*>(QStringLiteral("CmdZoomFoto")))
        zoom->setEnabled(fotos_->linhas() > 0);
}

// Checks, asks and collects in verifica, then writes in grava. Both steps use the local variables
// by reference, so the chain has to finish before this method returns.
void frmSolicEnvioFotos::envia()
{
    QList<dados::MarcaDeEnvio> marcas;
    // The visit is fixed when the button is pressed, and the write uses this copy.
    const qint64 crun = crunId_;
    Gravacao(this)
        .verifica([&] {
            // Both are needed: a number in the box and a visit found by procura. crunId_ alone
            // would not do, because limpa empties the box without resetting it.
            if (txtCntr->text().trimmed().isEmpty() || crunId_ == 0) {
                aviso(QStringLiteral("Por favor informe o Numero !"));
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // With no photos listed it stops without a message.
            if (fotos_->linhas() == 0)
                return false;
            if (!pergunta(QStringLiteral(" Deseja Enviar as Fotos ? ")))
                return false;
            bool algum = false;
            // Ticked and unticked photos alike go into the list, each with its state: three photos
            // with one tick give three entries, one of them true. The flag remembers whether there
            // was at least one tick.
            for (const ArquivoListado& l : fotos_->linhasDaLista()) {
                marcas.append({l.id.toLongLong(), l.marcado});
                algum = algum || l.marcado;
            }
            // Nothing is written unless at least one photo is ticked. The check follows the
            // question, so the user may confirm and still get this message.
            if (!algum) {
                aviso(QStringLiteral("Por favor, selecione ao menos uma linha !"));
                return false;
            }
            return true;
        })
        .grava([&](db::Connection& c) { dados::enviaFotos(c, crun, marcas); })
        .executa();
}

// Returns the form to an empty entry. crunId_ keeps its value, and the empty number box is what
// then stops envia.
void frmSolicEnvioFotos::limpa()
{
    txtCntr->clear();
    for (QLabel* l : {lblDtEntrada, LblArmador, LblTamanho, lblTipoEntrada})
        l->clear();
    // The list and the preview emptied and "Todos" unticked; "&Ampliar" keeps the state the last
    // preview left it in.
    fotos_->defineLinhas({});
    fotos_->esvaziaPrevia();
    // The tick box belongs to the panel and is reached by the name set in the constructor; if it
    // is not found, this step is skipped.
    if (auto* todos = fotos_->findChild<QCheckBox*>(QStringLiteral("ChkAll")))
        todos->setChecked(false);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
