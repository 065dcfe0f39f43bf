#include "reports/stock/clsExcel.h"

#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/Mascaras.h"
#include "platform/workbook/NovaPlanilha.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

namespace qv {

namespace {

// Excel's colour 24 of its standard palette, the heading rows' fill.
const QColor kFundoCabecalho(0xCC, 0xCC, 0xFF);
// The widest column Excel takes.
constexpr double kLarguraMaxima = 255;

QString comBarra(QString pasta)
{
    if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QLatin1Char('/');
    return pasta;
}

// A sheet name Excel accepts, made of a field's value: no []:*?/\, no apostrophe at either end, at
// most 31 characters, and not a name the workbook already has.
QString nomeDeFolha(QString valor, const QSet<QString>& usados)
{
    for (QChar& c : valor)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    while (valor.startsWith(QLatin1Char('\'')))
        valor.remove(0, 1);
    while (valor.endsWith(QLatin1Char('\'')))
        valor.chop(1);
    valor = valor.trimmed();
    if (valor.isEmpty())
        valor = QStringLiteral("(vazio)");
    QString nome = valor.left(31);
    for (int n = 2; usados.contains(nome.toUpper()); ++n) {
        const QString sufixo = QStringLiteral(" (%1)").arg(n);
        nome = valor.left(31 - sufixo.size()) + sufixo;
    }
    return nome;
}

}  // namespace

// The workbook of one "Excel instance". Every write goes to a scratch workbook, which refuses what Excel
// refuses (a sheet name, a cell) at the step that asks for it, and is kept as a list of steps, so that the
// workbook can be saved any number of times and go on growing after a save, and be handed to the user
// when it is left unsaved.
struct clsExcel::Estado {
    enum class Aparencia { Nenhum, Titulo, Mensagem, Cabecalho, Dados };
    struct Passo {
        enum class Tipo { Folha, Escreve, Mescla, Largura } tipo;
        int l1 = 0, c1 = 0, l2 = 0, c2 = 0;
        QVariant valor;
        Aparencia aparencia = Aparencia::Nenhum;
        double largura = 0;
    };

    // The looks of the pages, registered once in a workbook.
    struct Aparencias {
        explicit Aparencias(planilha::Pasta& pasta)
        {
            titulo = pasta.estilo({.fonte = QStringLiteral("Arial"), .tamanho = 14, .negrito = true,
                                   .horizontal = planilha::Formato::Horizontal::Centro});
            mensagem = pasta.estilo({.fonte = QStringLiteral("Arial"), .tamanho = 14, .negrito = true});
            planilha::Formato c{.negrito = true, .corFundo = kFundoCabecalho};
            cabecalho = pasta.estilo(c.bordas(planilha::Formato::Borda::Fina));
            planilha::Formato d{.horizontal = planilha::Formato::Horizontal::Esquerda};
            dados = pasta.estilo(d.bordas(planilha::Formato::Borda::Fina));
        }
        planilha::Estilo de(Aparencia l) const
        {
            switch (l) {
            case Aparencia::Titulo: return titulo;
            case Aparencia::Mensagem: return mensagem;
            case Aparencia::Cabecalho: return cabecalho;
            case Aparencia::Dados: return dados;
            case Aparencia::Nenhum: break;
            }
            return {};
        }
        planilha::Estilo titulo, mensagem, cabecalho, dados;
    };

    explicit Estado(const QString& rascunho)
        : rascunho_(rascunho), pasta_(rascunho, planilha::Pasta::Opcoes{.memoriaConstante = true}), aparencias_(pasta_)
    {
    }
    ~Estado() { QFile::remove(rascunho_); }

    void novaFolha(const QString& nome)
    {
        folha_ = &pasta_.novaFolha(nome);
        passos_.append({Passo::Tipo::Folha, 0, 0, 0, 0, nome});
        alterada = true;
    }
    void escreve(int l, int c, const QVariant& v, Aparencia aparencia = Aparencia::Nenhum)
    {
        folha_->escreve(l, c, v, aparencias_.de(aparencia));
        passos_.append({Passo::Tipo::Escreve, l, c, 0, 0, v, aparencia});
        alterada = true;
    }
    void mescla(int l1, int c1, int l2, int c2, const QVariant& v, Aparencia aparencia)
    {
        folha_->mescla(l1, c1, l2, c2, v, aparencias_.de(aparencia));
        passos_.append({Passo::Tipo::Mescla, l1, c1, l2, c2, v, aparencia});
        alterada = true;
    }
    void largura(int c, double w)
    {
        folha_->largura(c, c, w);
        passos_.append({Passo::Tipo::Largura, 0, c, 0, 0, {}, Aparencia::Nenhum, w});
        alterada = true;
    }

    // Writes the workbook as it stands to `destino` (replacing a file of that name).
    void grava(const QString& destino) const
    {
        planilha::Pasta pasta(destino, planilha::Pasta::Opcoes{.memoriaConstante = true});
        const Aparencias aparencias(pasta);
        planilha::Folha* folha = nullptr;
        for (const Passo& p : passos_) {
            switch (p.tipo) {
            case Passo::Tipo::Folha: folha = &pasta.novaFolha(p.valor.toString()); break;
            case Passo::Tipo::Escreve: folha->escreve(p.l1, p.c1, p.valor, aparencias.de(p.aparencia)); break;
            case Passo::Tipo::Mescla: folha->mescla(p.l1, p.c1, p.l2, p.c2, p.valor, aparencias.de(p.aparencia)); break;
            case Passo::Tipo::Largura: folha->largura(p.c1, p.c1, p.largura); break;
            }
        }
        pasta.fecha();
    }

    bool alterada = false;   // written since it was started or last saved
    QSet<QString> nomes;     // sheet names in upper case (Excel compares them so)

private:
    QString rascunho_;
    planilha::Pasta pasta_;
    Aparencias aparencias_;
    planilha::Folha* folha_ = nullptr;
    QList<Passo> passos_;
};

clsExcel::clsExcel()
{
    QDir().mkpath(pastaPadrao());
}

clsExcel::~clsExcel()
{
    entregaAoUsuario();
}

void clsExcel::entregaAoUsuario()
{
    std::unique_ptr<Estado> e = std::move(estado_);
    if (!e)
        return;
    // A workbook saved since its last change is handed over as saved; the user takes it from there.
    if (!e->alterada) {
        if (!salvo_.isEmpty() && report::ganchos().abreArquivo)
            report::ganchos().abreArquivo(salvo_);
        return;
    }
    // As a workbook left open in Excel, the unsaved one goes to the desktop, under a name of its own.
    try {
        const QString arquivo =
            planilha::nomeLivre(pastaPadrao() + QStringLiteral("Pasta") + planilha::carimboArquivo(QDateTime::currentDateTime()) + QStringLiteral(".xlsx"));
        e->grava(arquivo);
        if (report::ganchos().abreArquivo)
            report::ganchos().abreArquivo(arquivo);
    } catch (const std::exception&) {
        // Nobody to tell: the object is being released or replaced.
    }
}

QString clsExcel::pastaPadrao()
{
    return comBarra(QDir(report::pastaPrograma()).filePath(QStringLiteral("TEMP")));
}

void clsExcel::NomeArquivo(const QString& nome)
{
    if (nome.isEmpty())
        return;
    if (nome.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        nomeArquivo_ = nome;
    else if (nome.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        nomeArquivo_ = nome.left(nome.size() - 4) + QStringLiteral(".xlsx");
    else
        nomeArquivo_ = nome + QStringLiteral(".xlsx");
}

void clsExcel::Caminho(const QString& caminho)
{
    if (!caminho.isEmpty())
        caminho_ = comBarra(caminho);
}

bool clsExcel::GerarPlanilha(QSqlQuery& rs)
{
    // A failed step gives false without a word; what was written stays in the workbook.
    try {
        return gera(rs);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsExcel::gera(QSqlQuery& rs)
{
    if (!rs.isActive())
        throw planilha::ErroPlanilha(QStringLiteral("a consulta não está aberta."));
    if (!excelAtivo_ || !estado_) {
        static std::atomic<int> sequencia{0};
        entregaAoUsuario();
        estado_ = std::make_unique<Estado>(QDir(pastaPadrao()).filePath(
            QStringLiteral("clsExcel_%1_%2.xlsx").arg(QCoreApplication::applicationPid()).arg(++sequencia)));
        folhas_ = 0;
        salvo_.clear();
    }
    Estado& e = *estado_;
    const QSqlRecord registro = rs.record();
    const int campos = registro.count();
    int quebra = -1;
    if (!campoQuebra_.isEmpty()) {
        quebra = registro.indexOf(campoQuebra_);
        if (quebra < 0)
            throw planilha::ErroPlanilha(QStringLiteral("o campo %1 não está na consulta.").arg(campoQuebra_));
    }

    // One sheet: its pages, the widths of its columns, its total.
    bool temFolha = false;
    int linha = 0;            // the current row (the last one written)
    int naPagina = 0;         // data rows on the current page
    qint64 total = 0;         // data rows of the sheet
    QList<double> larguras;
    auto abreFolha = [&](const QString& nome) {
        ++folhas_;
        const QString n = nome.isEmpty() ? QStringLiteral("Plan%1").arg(folhas_) : nome;
        e.novaFolha(n);
        temFolha = true;
        e.nomes.insert(n.toUpper());
        linha = naPagina = 0;
        total = 0;
        larguras.clear();
        for (int c = 0; c < campos; ++c)
            larguras.append(qMax<double>(registro.fieldName(c).size(), qMax(0, registro.field(c).length())));
    };
    auto ajustaLarguras = [&] {
        for (int c = 0; c < campos; ++c)
            e.largura(c + 1, qMin(larguras[c], kLarguraMaxima));
    };
    auto fechaFolha = [&] {
        e.escreve(linha + 2, 1, QStringLiteral("Total:"));
        e.escreve(linha + 2, 2, total);
        ajustaLarguras();
    };

    if (!rs.next()) {
        abreFolha(nomePasta_);
        e.escreve(5, 1, QStringLiteral("Não existem dados que satisfação o relatório"), Estado::Aparencia::Mensagem);
        ajustaLarguras();
        return true;
    }
    QString valorQuebra;
    do {
        if (quebra >= 0) {
            const QString valor = rs.value(quebra).toString();
            if (!temFolha || valor != valorQuebra) {
                if (temFolha)
                    fechaFolha();
                abreFolha(nomeDeFolha(valor, e.nomes));
                valorQuebra = valor;
            }
        } else if (!temFolha) {
            abreFolha(nomePasta_);
        }
        if (total == 0 || naPagina >= linPagina_) {
            // A page: the title two rows below the last data row, the field names three rows further.
            if (campos > 1)
                e.mescla(linha + 2, 1, linha + 2, campos, titulo_, Estado::Aparencia::Titulo);
            else
                e.escreve(linha + 2, 1, titulo_, Estado::Aparencia::Titulo);
            linha += 5;
            for (int c = 0; c < campos; ++c)
                e.escreve(linha, c + 1, registro.fieldName(c), Estado::Aparencia::Cabecalho);
            naPagina = 0;
        }
        ++linha;
        for (int c = 0; c < campos; ++c) {
            const QVariant v = rs.value(c);
            e.escreve(linha, c + 1, v, Estado::Aparencia::Dados);
        }
        ++naPagina;
        ++total;
    } while (rs.next());
    fechaFolha();
    return true;
}

void clsExcel::Salvar()
{
    if (!estado_)
        throw planilha::ErroPlanilha(QStringLiteral("Não há planilha a salvar."));
    const QString destino = (caminho_.isEmpty() ? pastaPadrao() : caminho_) + nomeArquivo_;
    // The workbook stays the active one: a later call with ExcelAtivo goes on writing into it.
    estado_->grava(destino);
    estado_->alterada = false;
    salvo_ = destino;
}

}  // namespace qv
