/*
 * Configures the generic code register for the rows of REPARO_COMPONENT. One shared description
 * supplies the table, titles and messages to both the list and the edit form. The edit form adds a
 * check of its own, which runs when the focus leaves the Sair button.
 */
#include "registers/frmCompo.h"

#include "common/Banco.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"

#include <QLineEdit>
#include <QPushButton>

namespace qv::reg {

// The static is built at the first call and lives until the program ends, so callers may keep the
// reference. The list, the form and saiDoSair() all read the same object.
const ListaCodigos& listaComponentes()
{
    static const ListaCodigos lista{
        .tabela = QStringLiteral("REPARO_COMPONENT"),
        .prefixo = QStringLiteral("REPCOM"),
        .navegacao = QStringLiteral("frmCompo"),
        .tituloNavegacao = QStringLiteral("Componentes - Cadastro"),
        .grade = QStringLiteral("grdCompo"),
        .tituloColunaNome = QStringLiteral("Componente"),
        .pergunta = QStringLiteral("Confirma exclusão do Componente ( "),
        .naoEncontradoCodigo = QStringLiteral("Componente não encontrado !"),
        .naoEncontradoNome = QStringLiteral("Componente não encontrado !"),
        .rotinaExclusao = QStringLiteral("Componente - Talvik"),
        .programaExclusao = QStringLiteral("Componente"),
        .edicao = QStringLiteral("frmZIRCompo"),
        .tituloEdicao = QStringLiteral("Cadastro de Componentes"),
        .quadro = QStringLiteral("Componente"),
        .rotuloNome = QStringLiteral("Componente"),
        .tamanhoCodigo = 3,
        .codigoVazio = QStringLiteral("Codigo do Componente !"),
        .nomeVazio = QStringLiteral("Nome do Componente !"),
        .codigoCadastrado = QStringLiteral("Componente já Cadastrado !"),
        .rotina = QStringLiteral("Componente - Talvik"),
        .programa = QStringLiteral("Componente"),
    };
    return lista;
}

frmCompo::frmCompo(QWidget* pai)
    : FrmNavegacaoCodigo(listaComponentes(), [](FrmNavegacao* n) { return new frmZIRCompo(n); }, pai)
{
}

frmZIRCompo::frmZIRCompo(FrmNavegacao* navegacao) : FrmEdicaoCodigo(navegacao, listaComponentes())
{
    aoPerderFoco(cmdSair, [this](QWidget*) { saiDoSair(); });
}

// Leaving Sair for another control of a new component asks for the code: a code already taken, or none.
void frmZIRCompo::saiDoSair()
{
    // Done before the test for an existing row, so the box is rewritten when a stored component is
    // open too.
    txtCode->setText(semApostrofos(txtCode->text()));
    if (alteracao())
        return;
    // Relies on the base form having bound a field to this column, since the result is used
    // directly below.
    const Campo* codigo = campos.campo(listaComponentes().coluna("CODE"));
    if (!txtCode->text().isEmpty()) {
        // The box can hold text that the field still counts as empty, so both are tested. The
        // database is asked only when the field has a value.
        if (!codigo->vazio() && tabela().valorEmOutraLinha(banco(), codigo->coluna(), codigo->valor())) {
            aviso(codigo->mensagemUnico());
            txtCode->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    aviso(QStringLiteral("Por favor digite o codigo do Componente !"));
    txtCode->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv::reg
