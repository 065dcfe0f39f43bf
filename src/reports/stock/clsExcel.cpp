#include "reports/stock/clsExcel.h"

#include "common/Prompt.h"
#include "platform/report/Definicao.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/NovaPlanilha.h"

#include <QCoreApplication>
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
constexpr double kLarguraMaxima = 100;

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

struct clsExcel::Estado {
    explicit Estado(const QString& caminho) : temporario(caminho), pasta(caminho, planilha::Pasta::Opcoes{.memoriaConstante = true})
    {
        titulo = pasta.estilo({.fonte = QStringLiteral("Arial"), .tamanho = 14, .negrito = true,
                               .horizontal = planilha::Formato::Horizontal::Centro});
        mensagem = pasta.estilo({.fonte = QStringLiteral("Arial"), .tamanho = 14, .negrito = true});
        planilha::Formato c{.negrito = true, .corFundo = kFundoCabecalho};
        cabecalho = pasta.estilo(c.bordas(planilha::Formato::Borda::Fina));
        planilha::Formato d{.horizontal = planilha::Formato::Horizontal::Esquerda};
        dados = pasta.estilo(d.bordas(planilha::Formato::Borda::Fina));
    }

    QString temporario;      // where the workbook is written before Salvar moves it
    planilha::Pasta pasta;
    planilha::Estilo titulo, mensagem, cabecalho, dados;
    QSet<QString> nomes;     // sheet names in upper case (Excel compares them so)
};

clsExcel::clsExcel()
{
    QDir().mkpath(pastaPadrao());
}

clsExcel::~clsExcel() = default;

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
    try {
        return gera(rs);
    } catch (const planilha::ErroPlanilha& e) {
        erro(QStringLiteral("Não foi possível gerar a planilha: ") + e.mensagem());
    } catch (const std::exception& e) {
        erro(QStringLiteral("Não foi possível gerar a planilha: ") + textoDaFalha(e));
    }
    return false;
}

bool clsExcel::gera(QSqlQuery& rs)
{
    if (!rs.isActive())
        throw planilha::ErroPlanilha(QStringLiteral("a consulta não está aberta."));
    if (!excelAtivo_ || !estado_) {
        static std::atomic<int> sequencia{0};
        estado_.reset();
        estado_ = std::make_unique<Estado>(QDir(pastaPadrao()).filePath(
            QStringLiteral("clsExcel_%1_%2.xlsx").arg(QCoreApplication::applicationPid()).arg(++sequencia)));
        folhas_ = 0;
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
    planilha::Folha* folha = nullptr;
    int linha = 0;            // the current row (the last one written)
    int naPagina = 0;         // data rows on the current page
    qint64 total = 0;         // data rows of the sheet
    QList<double> larguras;
    auto abreFolha = [&](const QString& nome) {
        ++folhas_;
        const QString n = nome.isEmpty() ? QStringLiteral("Plan%1").arg(folhas_) : nome;
        folha = &e.pasta.novaFolha(n);
        e.nomes.insert(n.toUpper());
        linha = naPagina = 0;
        total = 0;
        larguras.clear();
        for (int c = 0; c < campos; ++c)
            larguras.append(qMax<double>(registro.fieldName(c).size(), qMax(0, registro.field(c).length())));
    };
    auto ajustaLarguras = [&] {
        for (int c = 0; c < campos; ++c)
            folha->largura(c + 1, c + 1, qMin(larguras[c] + 1, kLarguraMaxima));
    };
    auto fechaFolha = [&] {
        folha->escreve(linha + 2, 1, QStringLiteral("Total:"));
        folha->escreve(linha + 2, 2, total);
        ajustaLarguras();
    };

    if (!rs.next()) {
        abreFolha(nomePasta_);
        folha->escreve(5, 1, QStringLiteral("Não existem dados que satisfação o relatório"), e.mensagem);
        ajustaLarguras();
        return true;
    }
    QString valorQuebra;
    do {
        if (quebra >= 0) {
            const QString valor = rs.value(quebra).toString();
            if (!folha || valor != valorQuebra) {
                if (folha)
                    fechaFolha();
                abreFolha(nomeDeFolha(valor, e.nomes));
                valorQuebra = valor;
            }
        } else if (!folha) {
            abreFolha(nomePasta_);
        }
        if (total == 0 || (linPagina_ > 0 && naPagina >= linPagina_)) {
            // A page: the title two rows below the last data row, the field names three rows further.
            if (campos > 1)
                folha->mescla(linha + 2, 1, linha + 2, campos, titulo_, e.titulo);
            else
                folha->escreve(linha + 2, 1, titulo_, e.titulo);
            linha += 5;
            for (int c = 0; c < campos; ++c)
                folha->escreve(linha, c + 1, registro.fieldName(c), e.cabecalho);
            naPagina = 0;
        }
        ++linha;
        for (int c = 0; c < campos; ++c) {
            const QVariant v = rs.value(c);
            folha->escreve(linha, c + 1, v, e.dados);
            if (registro.field(c).length() <= 0 && v.typeId() == QMetaType::QString)
                larguras[c] = qMax<double>(larguras[c], v.toString().size());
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
    std::unique_ptr<Estado> e = std::move(estado_);
    folhas_ = 0;
    e->pasta.fecha();
    const QString temporario = e->temporario;
    e.reset();
    QFile::remove(destino);
    if (!QFile::rename(temporario, destino)) {
        const bool copiou = QFile::copy(temporario, destino);
        QFile::remove(temporario);
        if (!copiou)
            throw planilha::ErroPlanilha(QStringLiteral("Não foi possível gravar a planilha %1.").arg(QDir::toNativeSeparators(destino)));
    }
}

}  // namespace qv
