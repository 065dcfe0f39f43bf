/*
 * Configures the generic code register for the rows of REPARO_DAMAGE. One shared description
 * supplies the list and the edit form. The form adds a step after the base's validation that
 * rewrites its two boxes.
 */
#include "registers/frmDamage.h"

#include "common/Texto.h"

#include <QLineEdit>

namespace qv::reg {

// Built at the first call and shared by reference. Both the key handling of the edit form and the
// apostrophe setting for the code are stated here instead of being left at their defaults.
const ListaCodigos& listaAvarias()
{
    static const ListaCodigos lista{
        .tabela = QStringLiteral("REPARO_DAMAGE"),
        .prefixo = QStringLiteral("DAMAG"),
        .navegacao = QStringLiteral("frmDamage"),
        .tituloNavegacao = QStringLiteral("Avaria - Cadastro"),
        .grade = QStringLiteral("grdDamage"),
        .tituloColunaNome = QStringLiteral("Descrição "),
        .pergunta = QStringLiteral("Confirma exclusão do Avaria ( "),
        .naoEncontradoCodigo = QStringLiteral("Damage não encontrado !"),
        .naoEncontradoNome = QStringLiteral("Damage não encontrado !"),
        .rotinaExclusao = QStringLiteral("Avaria - Talvik"),
        .programaExclusao = QStringLiteral("Avaria"),
        .edicao = QStringLiteral("frmZIRDamage"),
        .tituloEdicao = QStringLiteral("Cadastro de Avaria"),
        .quadro = QStringLiteral("Damage"),
        .rotuloNome = QStringLiteral("Avaria"),
        .tamanhoCodigo = 2,
        .codigoVazio = QStringLiteral("Codigo do Damage !"),
        .nomeVazio = QStringLiteral("Descrição do Damage !"),
        .codigoCadastrado = QStringLiteral("Damage já Cadastrado !"),
        .rotina = QStringLiteral("Damage - Talvik"),
        .programa = QStringLiteral("Damage"),
        .teclasEdicao = TeclasCodigo::todas,
        .codigoSemApostrofosAoSair = false,
    };
    return lista;
}

frmDamage::frmDamage(QWidget* pai)
    : FrmNavegacaoCodigo(listaAvarias(), [](FrmNavegacao* n) { return new frmZIRDamage(n); }, pai)
{
}

frmZIRDamage::frmZIRDamage(FrmNavegacao* navegacao) : FrmEdicaoCodigo(navegacao, listaAvarias()) {}

// Once code and name have passed their checks, the boxes themselves lose their apostrophes (the code
// test leaves them as typed).
bool frmZIRDamage::valida()
{
    // The base must judge the text as typed, so this comes first; when it refuses, the boxes are
    // left alone for the user to correct.
    if (!FrmEdicaoCodigo::valida())
        return false;
    txtCode->setText(semApostrofos(txtCode->text()));
    // A name typed as CAIXA D'AGUA shows as CAIXA DAGUA from here on.
    txtNome->setText(semApostrofos(txtNome->text()));
    return true;
}

}  // namespace qv::reg
