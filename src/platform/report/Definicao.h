#pragma once

#include "platform/report/Formula.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qv::report {

// One report as its definition file describes it (docs/relatorios.md). Expressions are kept as formula
// texts and translated for each run.
struct Definicao {
    struct Juncao {
        bool esquerda = false;   // LEFT JOIN; otherwise INNER JOIN
        QString tabela;          // table or view of the database
        QString alias;           // the name the formulas use
        QString condicao;        // formula text over declared fields
    };
    struct ParametroProcedimento {
        QString nome;
        Tipo tipo = Tipo::Texto;
    };
    // The rows of the report: a table or view with its joins, or a database procedure of the program.
    struct Fonte {
        QString tabela;
        QString alias;
        QString procedimento;                       // registered name (see Procedimentos.h)
        QList<ParametroProcedimento> parametros;    // stored-procedure parameters, by position
        QList<Juncao> juncoes;
    };
    // Fields that formulas may name, per alias. `todos`: every column of the table or view, typed from
    // the database's catalogue; `campos`: declared columns (their types win over the catalogue's).
    struct Declaracao {
        QString alias;      // as written in the definition
        QString tabela;     // table or view behind the alias (empty for a procedure)
        bool todos = false;
        QHash<QString, QPair<QString, Tipo>> campos;   // key: column upper case -> (column, type)
    };
    struct Parametro {          // a formula whose value the form sets ("Empresa = '...'")
        QString nome;
        Tipo tipo = Tipo::Texto;
        QVariant padrao;        // value when the form does not set it
    };
    struct Calculado {          // a formula computed per row from fields ({@DIAS})
        QString nome;
        QString expressao;
    };
    enum class Alinhamento { Automatico, Esquerda, Centro, Direita };
    struct Coluna {
        QString id;
        QString titulo;
        QString valor;          // expression
        double largura = 10;    // relative width
        Alinhamento alinhamento = Alinhamento::Automatico;
        QString formato;        // "dd/MM/yyyy", "#,##0.00", ...; empty: by the value's kind
        QString visivelSe;      // condition over formulas; empty: always
    };
    struct Grupo {
        QString valor;          // expression whose change starts a new group
        QString titulo;         // expression shown on the group's first line; empty: the value
        QString visivelSe;
        bool rodape = true;     // a total line at the end of each group (when the report has totals)
    };
    enum class Funcao { Contagem, Soma, Media, Minimo, Maximo };
    struct Total {
        QString coluna;         // id of a column
        Funcao funcao = Funcao::Soma;
    };
    enum class Estilo { Empresa, Titulo, Normal };
    struct LinhaCabecalho {
        QString texto;          // expression over formulas
        Estilo estilo = Estilo::Normal;
        QString visivelSe;
    };

    QString nome;               // file name without extension (RelHandlingIN)
    QString arquivo;            // where it was read from
    QString titulo;
    bool paisagem = false;
    Fonte fonte;
    QList<Declaracao> declaracoes;
    QList<Parametro> parametros;
    QList<Calculado> calculados;
    QString filtro;             // condition always applied, besides the selection formula
    QList<LinhaCabecalho> cabecalho;
    QList<Coluna> colunas;
    QList<Grupo> grupos;
    QList<Total> totais;
    QString rotuloTotalGeral = QStringLiteral("Total geral");
    bool soTotais = false;      // the group lines and their totals only: no detail rows
    QString totaisVisivelSe;
    QStringList ordem;          // sort expressions ("-" in front: descending), after groups and sort fields

    const Declaracao* declaracao(const QString& alias) const;
    const Parametro* parametro(const QString& nome) const;
    const Calculado* calculado(const QString& nome) const;
    int indiceColuna(const QString& id) const;
};

// Reads a definition from JSON text; `nome` names it in messages. Throws ErroRelatorio (kErroDefinicao).
Definicao leDefinicao(const QByteArray& json, const QString& nome);

// The program folder (the executable's unless set): its "Relatorios" holds the report definitions and
// the workbook template, its "Planilhas" the exported workbooks.
QString pastaPrograma();
void definePastaPrograma(const QString& pasta);
QString pastaRelatorios();
QString pastaPlanilhas();

// The definition of a report given as the forms give it: a report file path (program folder +
// "\Relatorios\RelHandlingIN.rpt", either separator, any letter case) or a bare name ("RelHandlingIN").
// A file in the report folder wins over the one built into the program. Throws ErroRelatorio.
Definicao carregaDefinicao(const QString& arquivoRelatorio);

// The name a report file path stands for: the part below "Relatorios" without extension
// ("Portugues/ESTIMATIVA"), or the file name without extension.
QString nomeDoRelatorio(const QString& arquivoRelatorio);

// Path of a report file as the forms pass it to the report runner: the report folder + name + ".rpt".
QString caminhoRelatorio(const QString& nome);

}  // namespace qv::report
