#include "platform/workbook/Mascaras.h"

#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/LeituraInterna.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "platform/workbook/NovaPlanilha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <vector>

namespace qv::planilha {

namespace {

// The entry of `pasta` named `nome` without regard to letter case (the exact name first).
QString entradaSemCaixa(const QDir& pasta, const QString& nome, QDir::Filters filtro)
{
    if (QFileInfo(pasta.filePath(nome)).exists())
        return pasta.filePath(nome);
    const QStringList nomes = pasta.entryList(filtro | QDir::Hidden);
    for (const QString& n : nomes)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return pasta.filePath(n);
    return {};
}

// A compound file (the legacy .xls workbooks) opens with this signature.
bool ehCompostoXls(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(8) == QByteArray::fromHex("D0CF11E0A1B11AE1");
}

// A legacy template as a new .xlsx workbook at `destino`: every worksheet with its name, values, cell
// formats (fonts, number formats, fills, borders, alignment), column widths, row heights and merges.
// Formulas keep the value the template last showed.
void converteXls(const QString& modelo, const QString& destino)
{
    Pasta pasta(destino);
    std::vector<Formato> formatos;
    std::vector<std::optional<Estilo>> estilos;  // registered when a cell first wears one
    const auto estiloDo = [&](int xf) -> Estilo {
        if (xf < 0 || size_t(xf) >= formatos.size())
            return {};
        std::optional<Estilo>& e = estilos[size_t(xf)];
        if (!e)
            e = pasta.estilo(formatos[size_t(xf)]);
        return *e;
    };
    Folha* folha = nullptr;
    detalhe::leiaPastaXls(
        modelo,
        {.formatos =
             [&](const std::vector<Formato>& f) {
                 formatos = f;
                 estilos.assign(formatos.size(), std::nullopt);
             },
         .folha =
             [&](const detalhe::FolhaXls& f) {
                 folha = &pasta.novaFolha(f.nome);
                 // The file keeps a width with the cell's padding (5 pixels of a 7-pixel digit); the writer
                 // takes the width Excel shows and adds it again.
                 // Excel's widest column is 255 characters and its tallest row 409 points.
                 for (const auto& c : f.colunas)
                     folha->largura(c.primeira, c.ultima, std::clamp(c.largura - 5.0 / 7.0, 0.0, 255.0));
                 for (const auto& l : f.linhas)
                     folha->altura(l.numero, std::min(l.altura, 409.0));
                 // Merged first; the cells written after keep their own formats inside the merge.
                 for (const auto& m : f.mesclas)
                     folha->mescla(m.linha1, m.coluna1, m.linha2, m.coluna2, QVariant());
             },
         .celula = [&](int linha, int coluna, const QVariant& valor,
                       int xf) { folha->escreve(linha, coluna, valor, estiloDo(xf)); }});
    if (!folha)
        pasta.novaFolha();  // a workbook has at least one sheet
    pasta.fecha();
}

}  // namespace

QStringList nomesDoModelo(const QString& nome)
{
    if (nome.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        return {nome, nome + QLatin1Char('x')};
    return {nome};
}

QString localizaMascara(const QString& pastaPrograma, const QString& nome)
{
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || nome == QStringLiteral(".")
        || nome == QStringLiteral(".."))
        return {};
    const QString pasta = entradaSemCaixa(QDir(pastaPrograma), QStringLiteral("Mascaras"), QDir::Dirs | QDir::NoDotAndDotDot);
    if (pasta.isEmpty())
        return {};
    const QString arquivo = entradaSemCaixa(QDir(pasta), nome, QDir::Files);
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        return {};
    return arquivo;
}

QString carimboArquivo(const QDateTime& momento)
{
    const QDate d = momento.date();
    const QTime t = momento.time();
    return QStringLiteral("%1%2%3%4%5%6").arg(d.day()).arg(d.month()).arg(d.year()).arg(t.hour()).arg(t.minute()).arg(t.second());
}

QString nomeLivre(const QString& caminho)
{
    if (!QFileInfo::exists(caminho))
        return caminho;
    const QFileInfo fi(caminho);
    const QString sufixo = fi.suffix().isEmpty() ? QString() : QStringLiteral(".") + fi.suffix();
    for (int n = 2;; ++n) {
        const QString outro = fi.dir().filePath(QStringLiteral("%1_%2%3").arg(fi.completeBaseName()).arg(n).arg(sufixo));
        if (!QFileInfo::exists(outro))
            return outro;
    }
}

QString geraDeModelo(const QString& modelo, const QString& destino, const std::function<void(Modelo&)>& preenche)
{
    if (!QFileInfo(modelo).isFile())
        throw ErroPlanilha(QStringLiteral("Não foi encontrado o modelo %1.").arg(QDir::toNativeSeparators(modelo)));
    const QFileInfo fi(destino);
    if (!QDir().mkpath(fi.absolutePath()))
        throw ErroPlanilha(QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(fi.absolutePath())));

    // The name is taken by creating the file exclusively: between looking and copying another run could
    // otherwise pick the same name and one workbook would replace the other.
    QString saida;
    for (int tentativa = 0; tentativa < 1000 && saida.isEmpty(); ++tentativa) {
        const QString candidato = nomeLivre(destino);
        QFile reserva(candidato);
        if (reserva.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            saida = candidato;
    }
    if (saida.isEmpty())
        throw ErroPlanilha(QStringLiteral("Não foi possível criar a planilha %1.").arg(QDir::toNativeSeparators(destino)));

    try {
        std::optional<Modelo> aberto;
        if (ehCompostoXls(modelo)) {
            converteXls(modelo, saida);
            aberto.emplace(saida);
        } else {
            aberto.emplace(Modelo::copia(modelo, saida));
        }
        Modelo& m = *aberto;
        preenche(m);
        m.salva();
    } catch (...) {
        QFile::remove(saida);
        throw;
    }
    return saida;
}

}  // namespace qv::planilha
