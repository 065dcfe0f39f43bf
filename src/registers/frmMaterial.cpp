/*
 * Sets up the materials register from one shared settings object, used by both the list and the
 * edit form. All behaviour comes from the generic code-and-name base classes; this code supplies
 * the table, texts, sizes and key handling.
 */
#include "registers/frmMaterial.h"

namespace qv::reg {

const ListaCodigos& listaMateriais()
{
    // Members not named here keep the defaults of ListaCodigos. Removal and saving have separate
    // texts, "Materiais" for the first and "Material" for the second, so each must be changed on
    // its own.
    static const ListaCodigos lista{
        .tabela = QStringLiteral("REPARO_MATERIAL"),
        .prefixo = QStringLiteral("MATER"),
        .navegacao = QStringLiteral("frmMaterial"),
        .tituloNavegacao = QStringLiteral("Materiais - Cadastro"),
        .grade = QStringLiteral("grdMaterial"),
        .caixaNome = QStringLiteral("txtMaterial"),
        .tituloColunaNome = QStringLiteral("Material"),
        .pergunta = QStringLiteral("Confirma exclusão do Material ( "),
        .naoEncontradoCodigo = QStringLiteral("Material não encontrado !"),
        .naoEncontradoNome = QStringLiteral("Material não encontrado !"),
        .rotinaExclusao = QStringLiteral("Materiais - Talvik"),
        .programaExclusao = QStringLiteral("Materiais"),
        .edicao = QStringLiteral("frmZIRMaterial"),
        .tituloEdicao = QStringLiteral("Cadastro de Materiais"),
        .quadro = QStringLiteral("Material"),
        .rotuloNome = QStringLiteral("Descrição"),
        .tamanhoCodigo = 3,
        .codigoVazio = QStringLiteral("Codigo do Material !"),
        .nomeVazio = QStringLiteral("Descrição do Material !"),
        .codigoCadastrado = QStringLiteral("Material já Cadastrado !"),
        .rotina = QStringLiteral("Material - Talvik"),
        .programa = QStringLiteral("Material"),
        .teclasEdicao = TeclasCodigo::todas,
    };
    return lista;
}

// Joins the settings with a factory for the matching edit form, which receives this list when it
// is created.
frmMaterial::frmMaterial(QWidget* pai)
    : FrmNavegacaoCodigo(listaMateriais(), [](FrmNavegacao* n) { return new frmZIRMaterial(n); }, pai)
{
}

frmZIRMaterial::frmZIRMaterial(FrmNavegacao* navegacao) : FrmEdicaoCodigo(navegacao, listaMateriais()) {}

}  // namespace qv::reg
