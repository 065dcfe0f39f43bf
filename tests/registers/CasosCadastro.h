#pragma once

// What the screen tests need to know of each register to drive it through the common shape.

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

namespace qv::test {

struct CasoCadastro {
    const char* nome;                                   // test name
    std::function<reg::FrmNavegacao*()> cria;
    QString tabela, campoId, colunaCodigo, colunaNome;  // the grid's column 1 and 2 fields
    QString extraColunas, extraValores;                 // further columns a seed row needs (", COL"; ", value")
    // Fills a new row's required fields in the open edit form.
    std::function<void(QWidget* edicao, const QString& codigo, const QString& nome)> preenche;
    QString caixaCodigo;                                // the edit form's code box
    QString procuraCodigo, procuraNome;                 // the search boxes
    QString naoEncontrado;
    QString botaoExcluir;
    QString pergunta;                                   // question up to the named cell
    int colunaPergunta;                                 // 1 code, 2 name
    QString usoColuna, usoMensagem;                     // the first usage test; empty when none
    QString colunaExcluido;                             // the completion column of a flagged register
    QString rotinaGravar, programaGravar, rotinaExcluir, programaExcluir;
    bool documentoExclusaoId;
    bool reposiciona;                                   // the save leaves the grid on the saved row
    bool ordenaPeloCabecalho;
};

// Chooses a list entry by its text (a user picking it).
inline void escolhe(QWidget* raiz, const QString& combo, const QString& texto)
{
    auto* c = acha<QComboBox>(raiz, combo);
    if (!c)
        return;
    foca(raiz, combo);
    const int i = c->findText(texto);
    if (i < 0)
        ADD_FAILURE() << "sem o item " << texto.toStdString() << " em " << combo.toStdString();
    c->setCurrentIndex(i);
    processa();
}

const QList<CasoCadastro>& casosCadastro();

}  // namespace qv::test
