#pragma once

#include "platform/db/Connection.h"
#include "platform/report/Definicao.h"
#include "platform/report/Tradutor.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace qv::report {

// A database procedure of the program that gives the rows of a report: it receives the connection and
// the stored-procedure parameters (converted to the kinds the definition declares) and returns the
// query whose rows the report shows. It may write scratch rows first (they are committed before the
// report reads them).
struct ConsultaProcedimento {
    QString sql;
    QVariantList valores;
};
using Procedimento = std::function<ConsultaProcedimento(db::Connection&, const QVariantList& parametros)>;
// Registers a procedure under its name (an empty one removes it). Each area registers its procedures
// from its start-up registration function.
void registraProcedimento(const QString& nome, Procedimento p);

// What a form asks of a report: the same settings it gives the report runner. The values a form
// takes from its controls travel typed, beside the formula texts that name them: the selection formula
// refers to parameter fields ({?Linhas}) whose values are in parametrosFormula, and the report's
// formulas ({@Empresa}) take their values from `valores`. No value is ever glued into formula text.
struct Pedido {
    QString arquivo;                  // report file path ("...\Relatorios\RelHandlingIN.rpt") or name
    QString selecao;                  // selection formula
    QStringList formulas;             // numbered formulas "Name = value"; empty slots are skipped
    QHash<QString, QVariant> valores; // formula values by name, typed (these win over numbered formulas)
    QHash<QString, QVariant> parametrosFormula;  // parameter fields {?Name}: typed values by name
    QStringList parametros;           // stored-procedure parameter texts, by position
    QStringList ordenacao;            // sort fields "+{Alias.Column}", by position
    QString tituloJanela;
};

// Turns a text into a number as the report engine reads numbers: its leading numeric part, with a point
// as decimal separator; 0 when there is none ("12abc" -> 12, "abc" -> 0).
double numeroInicial(const QString& texto);

// Kinds of progress and cancellation of a long run.
class Progresso {
public:
    virtual ~Progresso() = default;
    virtual void inicia(qint64 total) = 0;
    // false: the user cancelled.
    virtual bool avanca(qint64 feitas) = 0;
    virtual void termina() = 0;
};

// What a printed report must hold, per column, to show every value of a run whole: the most
// characters of a text value, and the texts of the widest other values (numbers at both ends, the
// totals, dates), as the report formats them.
struct Medidas {
    qint64 linhas = 0;
    QList<int> caracteres;          // per column: the longest text value, in characters (0: none)
    QList<QStringList> amostras;    // per column: formatted values and totals that stand for the widest
};

// A report ready to run: its definition, the values of its formulas, and the SQL of its rows.
class Execucao {
public:
    // Reads the definition, checks every formula and builds the SQL. Throws ErroRelatorio or DbError.
    static std::shared_ptr<Execucao> prepara(const Pedido& pedido, db::Connection& conexao);
    // The same with a definition already read (pedido.arquivo is not used).
    static std::shared_ptr<Execucao> prepara(const Definicao& definicao, const Pedido& pedido, db::Connection& conexao);

    struct Coluna {
        QString id;
        QString titulo;
        Tipo tipo = Tipo::Desconhecido;
        double largura = 10;
        Definicao::Alinhamento alinhamento = Definicao::Alinhamento::Esquerda;
        QString formato;
        int posicao = 0;         // in the SELECT list
        int total = -1;          // index into totais, or -1
    };
    struct Grupo {
        int posicaoValor = 0;
        int posicaoTitulo = 0;
        Tipo tipoTitulo = Tipo::Texto;
        bool rodape = true;
    };
    struct Total {
        int coluna = 0;          // index into colunas
        Definicao::Funcao funcao = Definicao::Funcao::Soma;
    };
    struct LinhaCabecalho {
        QString texto;
        Definicao::Estilo estilo = Definicao::Estilo::Normal;
    };

    const Definicao& definicao() const { return def_; }
    const QList<Coluna>& colunas() const { return colunas_; }
    const QList<Grupo>& grupos() const { return grupos_; }
    const QList<Total>& totais() const { return totais_; }
    bool mostraTotais() const { return mostraTotais_ && !totais_.isEmpty(); }
    const QList<LinhaCabecalho>& cabecalho() const { return cabecalho_; }
    const QString& titulo() const { return titulo_; }
    const QString& tituloJanela() const { return tituloJanela_; }
    const Sql& consulta() const { return consulta_; }
    const Sql& contagem() const { return contagem_; }
    // One pass of the database over the run's rows (it counts them too), for a printed layout.
    Medidas mede(db::Connection& conexao) const;
    const db::ConnectionSettings& conexao() const { return conexao_; }
    // Types of the SELECT list, by position.
    const QList<Tipo>& tipos() const { return tipos_; }

private:
    Definicao def_;
    QList<Coluna> colunas_;
    QList<Grupo> grupos_;
    QList<Total> totais_;
    bool mostraTotais_ = true;
    QList<LinhaCabecalho> cabecalho_;
    QString titulo_;
    QString tituloJanela_;
    Sql consulta_;
    Sql contagem_;
    Sql medidas_;               // SELECT COUNT(*), then per column what mede() reads
    QList<Tipo> tipos_;
    db::ConnectionSettings conexao_;
};

// What the rows of a report become: the PDF pages, a workbook. The walk below calls these in order.
class Saida {
public:
    virtual ~Saida() = default;
    // An output that lays the columns out by their widest values asks for the run's Medidas; it gets
    // them before inicio().
    virtual bool usaMedidas() const { return false; }
    virtual void medidas(const Medidas&) {}
    virtual void inicio(const Execucao& e) = 0;
    // Start of a group (nivel 0 the outermost).
    virtual void grupo(int nivel, const QString& titulo) = 0;
    // A row: one value per column of the execution (typed: QDate, QDateTime, numbers, texts; null).
    virtual void linha(const QVariantList& valores) = 0;
    // End of a group or of the report: totals per column (null where the column has none).
    virtual void rodape(int nivel, const QString& rotulo, const QVariantList& totais) = 0;  // nivel -1: grand total
    virtual void fim() = 0;
};

// Streams the rows of the run (on a connection of its own, so the program's connection stays free) into
// the output, one row at a time, with group breaks and totals. Throws Cancelado when the progress says so.
// Returns the number of rows.
qint64 percorre(const Execucao& e, Saida& saida, Progresso* progresso = nullptr);

// A value written as the reports show it: "dd/MM/yyyy", "dd/MM/yyyy HH:mm", numbers "1.234,56".
QString formata(const QVariant& v, const QString& formato = {});

}  // namespace qv::report
