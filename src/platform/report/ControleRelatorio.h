#pragma once

#include "platform/report/Execucao.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QPrinter;

namespace qv::report {

// A connection text ("DSN=X;uid=u;pwd=p") without its password items (pwd=, password=, any case;
// a value in braces may hold ';').
QString conexaoSemSenha(const QString& texto);

// What the report runner asks of the desktop, replaceable by the main window and by tests.
struct GanchosRelatorio {
    // Shows a preview window. The main window puts it in its MDI area; by default it is a top-level
    // window. The window deletes itself when closed.
    std::function<void(QWidget* janela)> apresenta;
    // Asks where to save a file; empty when the user gives up.
    std::function<QString(QWidget* pai, const QString& titulo, const QString& filtro, const QString& sugestao)> escolheArquivo;
    // Asks which printer (the print dialog); false when the user gives up.
    std::function<bool(QPrinter& impressora, QWidget* pai)> escolheImpressora;
    // Last adjustment of the printer of a direct print (after its name is set).
    std::function<void(QPrinter& impressora)> configuraImpressora;
    // Shows a failure of a preview window's button (number and description).
    std::function<void(const std::exception& e)> mostraFalha;
    // Hands a file to the desktop to be opened (an exported workbook).
    std::function<void(const QString& arquivo)> abreArquivo;
    // The progress window of long runs.
    std::function<std::unique_ptr<Progresso>(QWidget* pai)> progresso;
};

// The hooks in use (the defaults use dialogs, the desktop and a progress window).
GanchosRelatorio& ganchos();

// The program's one report runner (the main window's report control). A form resets it, sets the
// report file, the selection formula and the typed values of the parameter fields it names, the
// formula values, the stored-procedure parameters, the sort fields and the window title, and runs it
// to a preview window or to the printer. Failures (a missing definition, a bad formula, a parameter
// not set or of the wrong kind, the database) come back as exceptions (ErroRelatorio, db::DbError);
// a run that the user cancels returns without a result.
class ControleRelatorio {
public:
    enum class Destino { Janela = 0, Impressora = 1, Arquivo = 2 };

    // conexao: the connection the reports read (the program's).
    explicit ControleRelatorio(std::function<db::Connection&()> conexao);

    // Forgets every setting of the previous report.
    void reinicia();

    void defineArquivo(const QString& arquivo);
    QString arquivo() const { return arquivo_; }
    // Formula number n, as "Name = value" ("Empresa = 'DEPOT'"): the text form of stored reports.
    void defineFormula(int n, const QString& texto);
    QString formula(int n) const { return formulas_.value(n); }
    // The value of the report's formula {@Nome}, typed (QString, a number, QDate...); it wins over a
    // numbered formula of the same name. The definition's kind for the formula converts it.
    void defineValorFormula(const QString& nome, const QVariant& valor);
    QVariant valorFormula(const QString& nome) const;
    void defineSelecao(const QString& formula);
    QString selecao() const { return selecao_; }
    // The value of the parameter field {?Nome} that the selection formula (or any formula of the
    // report) names: a number, QString, QDate, QDateTime, bool, or a QVariantList for `IN {?Nome}`.
    // It becomes a bound value of the query, never formula or SQL text; its kind must match the field
    // it is compared with. A parameter the formula names but the form does not set fails the run.
    void defineParametro(const QString& nome, const QVariant& valor);
    QVariant parametro(const QString& nome) const;
    // Stored-procedure parameter number n (from 0), as text.
    void defineParametroProcedimento(int n, const QString& valor);
    QString parametroProcedimento(int n) const { return parametros_.value(n); }
    // Sort field number n ("+{Alias.Column}").
    void defineCampoOrdenacao(int n, const QString& campo);
    // A connection text "DSN=...;uid=..." as older callers give it. The reports read the program's own
    // connection; the text is kept only to be read back, and without its password (pwd=, password=).
    void defineConexao(const QString& texto);
    QString conexaoTexto() const { return conexaoTexto_; }
    void defineTituloJanela(const QString& titulo) { titulo_ = titulo; }
    QString tituloJanela() const { return titulo_; }
    void defineDestino(Destino d) { destino_ = d; }
    Destino destino() const { return destino_; }
    // Printer of a direct print (empty: the default printer); number of copies.
    void defineImpressora(const QString& nome) { impressora_ = nome; }
    void defineCopias(int n) { copias_ = n; }
    // File of a run to Destino::Arquivo (a PDF).
    void defineArquivoSaida(const QString& caminho) { arquivoSaida_ = caminho; }

    // The settings as one request (what ExportaRelatorioExcel and the tests read).
    Pedido pedido() const;

    // Runs the report to its destination. Janela: returns the preview window, already shown through the
    // hook. Impressora, Arquivo: returns nullptr. A cancelled run returns nullptr and does nothing more.
    QWidget* executa(QWidget* pai = nullptr);

    // The last preview window (while it is open).
    QWidget* ultimaJanela() const { return ultima_; }

private:
    std::function<db::Connection&()> conexao_;
    QString arquivo_, selecao_, conexaoTexto_, titulo_, impressora_, arquivoSaida_;
    QMap<int, QString> formulas_, parametros_, ordenacao_;
    QHash<QString, QVariant> valoresFormula_, parametrosFormula_;
    Destino destino_ = Destino::Janela;
    int copias_ = 1;
    QPointer<QWidget> ultima_;
};

}  // namespace qv::report
