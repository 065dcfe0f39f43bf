/*
 * Collects the settings of a report and runs it to a preview window, a printer or a PDF file. The
 * setters only store values; executa turns them into a Pedido, prepares an Execucao on the
 * connection and sends its pages to the chosen destination. Settings stay for the next run until
 * reinicia clears them. Windows, printer adjustment and progress go through the function table of
 * ganchos(), whose members can be replaced.
 */
#include "platform/report/ControleRelatorio.h"

#include "platform/report/Desenho.h"
#include "platform/report/JanelaRelatorio.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <QUrl>

namespace qv::report {

GanchosRelatorio& ganchos()
{
    static GanchosRelatorio g = [] {
        GanchosRelatorio r;
        r.apresenta = [](QWidget* janela) { janela->show(); };
        // The hook takes the filter before the suggested name, and Qt the other way round, so the
        // two are swapped here. A cancelled dialog gives an empty name.
        r.escolheArquivo = [](QWidget* pai, const QString& titulo, const QString& filtro, const QString& sugestao) {
            return QFileDialog::getSaveFileName(pai, titulo, sugestao, filtro);
        };
        r.escolheImpressora = [](QPrinter& impressora, QWidget* pai) {
            QPrintDialog dialogo(&impressora, pai);
            return dialogo.exec() == QDialog::Accepted;
        };
        r.configuraImpressora = [](QPrinter&) {};
        r.mostraFalha = [](const std::exception& e) { qWarning("Relatório: %s", e.what()); };
        r.abreArquivo = [](const QString& arquivo) { QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)); };
        r.progresso = [](QWidget* pai) -> std::unique_ptr<Progresso> { return std::make_unique<ProgressoJanela>(pai); };
        return r;
    }();
    return g;
}

namespace {

// Sets a value by name, any letter case: a later name in another case replaces the earlier one.
void poe(QHash<QString, QVariant>& h, const QString& nome, const QVariant& valor)
{
    // Removing the other spellings first leaves at most one match for le to find: "Total" followed
    // by "TOTAL" keeps only "TOTAL". The loop continues from the iterator erase() returns, since
    // the erased one is no longer valid.
    for (auto it = h.begin(); it != h.end();) {
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
            it = h.erase(it);
        else
            ++it;
    }
    h.insert(nome, valor);
}

QVariant le(const QHash<QString, QVariant>& h, const QString& nome)
{
    for (auto it = h.begin(); it != h.end(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
            return it.value();
    // An invalid QVariant stands for a name that was not set.
    return {};
}

}  // namespace

// Drops the items whose key is pwd or password and joins the others unchanged:
// "DSN=x;PWD={a;b};UID=u" becomes "DSN=x;UID=u".
QString conexaoSemSenha(const QString& texto)
{
    // Items "key=value" separated by ';'; a value in braces runs to its closing brace ("}}" is a brace).
    QStringList itens;
    QString item;
    bool chaves = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // Inside braces a semicolon is part of the value. Splitting there would leave the rest of
        // a password behind as an item of its own.
        if (chaves) {
            item += c;
            if (c == QLatin1Char('}')) {
                if (i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('}'))
                    item += texto.at(++i);
                else
                    chaves = false;
            }
            continue;
        }
        if (c == QLatin1Char(';')) {
            itens.append(item);
            item.clear();
            continue;
        }
        // A brace opens a quoted value only straight after the equals sign, spaces aside;
        // elsewhere it is an ordinary character.
        if (c == QLatin1Char('{') && item.contains(QLatin1Char('=')) && item.section(QLatin1Char('='), 1).trimmed().isEmpty())
            chaves = true;
        item += c;
    }
    // The last item has no semicolon after it. A brace left open makes the rest of the text part
    // of this item.
    itens.append(item);
    QStringList r;
    for (const QString& i : itens) {
        // Trimmed and in lower case, so " Pwd " is recognised as well.
        const QString chave = i.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        if (chave == QLatin1String("pwd") || chave == QLatin1String("password"))
            continue;
        r.append(i);
    }
    return r.join(QLatin1Char(';'));
}

ControleRelatorio::ControleRelatorio(std::function<db::Connection&()> conexao) : conexao_(std::move(conexao)) {}

// Returns the settings to their starting values, with the window as destination and one copy. The
// connection function and the last window are kept.
void ControleRelatorio::reinicia()
{
    arquivo_.clear();
    selecao_.clear();
    conexaoTexto_.clear();
    titulo_.clear();
    impressora_.clear();
    arquivoSaida_.clear();
    formulas_.clear();
    valoresFormula_.clear();
    parametrosFormula_.clear();
    parametros_.clear();
    ordenacao_.clear();
    destino_ = Destino::Janela;
    copias_ = 1;
}

void ControleRelatorio::defineArquivo(const QString& arquivo)
{
    arquivo_ = arquivo;
}

void ControleRelatorio::defineFormula(int n, const QString& texto)
{
    formulas_.insert(n, texto);
}

void ControleRelatorio::defineValorFormula(const QString& nome, const QVariant& valor)
{
    poe(valoresFormula_, nome, valor);
}

QVariant ControleRelatorio::valorFormula(const QString& nome) const
{
    return le(valoresFormula_, nome);
}

void ControleRelatorio::defineParametro(const QString& nome, const QVariant& valor)
{
    poe(parametrosFormula_, nome, valor);
}

QVariant ControleRelatorio::parametro(const QString& nome) const
{
    return le(parametrosFormula_, nome);
}

void ControleRelatorio::defineConexao(const QString& texto)
{
    // The password is removed before the text is stored. executa does not use this text: its data
    // comes through the conexao_ function.
    conexaoTexto_ = conexaoSemSenha(texto);
}

void ControleRelatorio::defineSelecao(const QString& formula)
{
    selecao_ = formula;
}

void ControleRelatorio::defineParametroProcedimento(int n, const QString& valor)
{
    // A null value is replaced before it is stored, so a null entry in the list that pedido builds
    // means a number that was not set.
    parametros_.insert(n, valor.isNull() ? QStringLiteral("") : valor);
}

void ControleRelatorio::defineCampoOrdenacao(int n, const QString& campo)
{
    ordenacao_.insert(n, campo);
}

Pedido ControleRelatorio::pedido() const
{
    Pedido p;
    p.arquivo = arquivo_;
    p.selecao = selecao_;
    p.tituloJanela = titulo_;
    // Turns numbered entries into a list in which the number is the index, with null strings in
    // the gaps: entries 0 and 2 give a list of three whose middle one is null. Negative numbers
    // are passed over, as they would index before the start.
    auto lista = [](const QMap<int, QString>& m) {
        QStringList l;
        if (m.isEmpty())
            return l;
        l.resize(m.lastKey() + 1);
        for (auto it = m.begin(); it != m.end(); ++it)
            if (it.key() >= 0)
                l[it.key()] = it.value();
        return l;
    };
    p.formulas = lista(formulas_);
    p.parametros = lista(parametros_);
    p.ordenacao = lista(ordenacao_);
    p.valores = valoresFormula_;
    p.parametrosFormula = parametrosFormula_;
    return p;
}

// Returns the new window for a preview and null for the other destinations. pai serves only as the
// parent of the progress display.
QWidget* ControleRelatorio::executa(QWidget* pai)
{
    // Tested before conexao_ is called, so a run without a report file does not ask for a
    // connection.
    if (arquivo_.trimmed().isEmpty())
        throw ErroRelatorio(kErroDefinicao, QStringLiteral("Nenhum arquivo de relatório foi informado."));
    std::shared_ptr<Execucao> e = Execucao::prepara(pedido(), conexao_());
    try {
        auto progresso = ganchos().progresso(pai);
        switch (destino_) {
        case Destino::Janela: {
            // The preview's pages go to a temporary file whose name is removed at once: the window
            // reads it through the open handle, and the system frees it when the handle closes, so
            // nothing is left behind however the program ends (a crash, a signal).
            auto pdf = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(QStringLiteral("quorvel-relatorio-XXXXXX.pdf")));
            if (!pdf->open())
                throw ErroRelatorio(kErroSaida, QStringLiteral("Não foi possível criar o arquivo temporário do relatório: %1").arg(pdf->errorString()));
            if (QFile::remove(pdf->fileName()))
                pdf->setAutoRemove(false);   // where an open file cannot lose its name, it goes when the window closes
            // The pages are complete before the window is made, so a cancelled or failed run
            // leaves no window, and the temporary file goes with its pointer.
            geraPdf(*e, *pdf, progresso.get());
            auto* janela = new JanelaRelatorio(e, std::move(pdf));
            // Set before the hook runs, so ultima_ already points to the window while it is being
            // presented.
            ultima_ = janela;
            ganchos().apresenta(janela);
            return janela;
        }
        case Destino::Impressora: {
            QPrinter impressora(QPrinter::HighResolution);
            if (!impressora_.isEmpty())
                impressora.setPrinterName(impressora_);
            // A count below 1 is raised to 1. The hook comes afterwards and can still change it,
            // or the printer.
            impressora.setCopyCount(qMax(1, copias_));
            ganchos().configuraImpressora(impressora);
            imprime(*e, impressora, progresso.get());
            return nullptr;
        }
        case Destino::Arquivo:
            if (arquivoSaida_.isEmpty())
                throw ErroRelatorio(kErroSaida, QStringLiteral("Nenhum arquivo de saída foi informado."));
            geraPdf(*e, arquivoSaida_, progresso.get());
            return nullptr;
        }
    } catch (const Cancelado&) {
    }
    // Reached when the run was cancelled. The caller gets the same null as after printing or
    // writing a file, while other exceptions pass through to it.
    return nullptr;
}

}  // namespace qv::report
