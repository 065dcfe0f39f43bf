#include "shell/Relatorio.h"

#include "common/Janela.h"

#include "platform/report/Planilha.h"
#include "platform/workbook/Mascaras.h"
#include "platform/report/Tradutor.h"
#include "common/Prompt.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>

namespace qv {

namespace {

const QString kTituloExportacao = QStringLiteral("ZUvezoza_Excel");
const QString kModelo = QStringLiteral("ZUvezoza.xls");

// The export template of `pasta` under its legacy name or its converted one, the legacy name first;
// empty when neither is there.
QString modeloEm(const QString& pasta)
{
    for (const QString& nome : planilha::nomesDoModelo(kModelo)) {
        const QString caminho = QDir(pasta).filePath(nome);
        if (QFileInfo(caminho).isFile())
            return caminho;
    }
    return {};
}

QVariant comoNumero(double d)
{
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
        return qlonglong(d);
    return d;
}

// A formula's value as the report's definition types the formula.
QVariant valorDaFormula(const report::Definicao& def, const report::Definicao::Parametro& f, const QString& valor)
{
    switch (f.tipo) {
    case report::Tipo::Numero:
        return comoNumero(report::numeroInicial(valor));
    case report::Tipo::Data:
    case report::Tipo::DataHora: {
        const QString onde = QStringLiteral("Fórmula %1 do relatório %2").arg(f.nome, def.nome);
        if (valor.trimmed().isEmpty())
            return {};
        try {
            return report::Tradutor::converte(valor, f.tipo, onde);
        } catch (const report::ErroRelatorio&) {
            // Date(2025,5,7) as the forms write date formulas.
            report::Tradutor t(def, banco().dialect(), {});
            t.defineRelogio([] { return banco().agoraServidor(); });
            return report::Tradutor::converte(t.constante(valor, onde), f.tipo, onde);
        }
    }
    default:
        return valor;
    }
}

}  // namespace

void instalaGanchosRelatorio()
{
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    auto& g = report::ganchos();
    g.mostraFalha = [](const std::exception& e) { mostraFalha(e); };
    g.apresenta = [](QWidget* janela) {
        frmPrincipal* p = principal();
        if (!p) {
            janela->show();
            return;
        }
        // The preview opens from the screen that is active now (a gate form printing its receipt).
        QMdiSubWindow* abridor = p->areaMdi()->activeSubWindow();
        QMdiSubWindow* sub = p->areaMdi()->addSubWindow(janela);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        const QSize area = p->areaCliente();
        sub->resize(qMax(600, area.width() * 9 / 10), qMax(400, area.height() * 9 / 10));
        sub->move((area.width() - sub->width()) / 2, (area.height() - sub->height()) / 2);
        sub->show();
        p->areaMdi()->setActiveSubWindow(sub);
        ficaSobreAbridor(sub, abridor);
    };
}

namespace report {

ControleRelatorio& CSTRELATORIO()
{
    instalaGanchosRelatorio();
    static ControleRelatorio controle([]() -> db::Connection& { return banco(); });
    return controle;
}

}  // namespace report

QString nomePlanilhaExportada(const QDateTime& momento)
{
    const QDate d = momento.date();
    const QTime t = momento.time();
    return QStringLiteral("ZUvezoza%1%2%3%4%5%6.xlsx").arg(d.day()).arg(d.month()).arg(d.year()).arg(t.hour()).arg(t.minute()).arg(t.second());
}

namespace {

// Writes the report to a new workbook of "Planilhas" (from the template) and opens it; failures are
// shown here. `monta` builds the run (it may throw; nothing is written then).
void exporta(const std::function<std::shared_ptr<report::Execucao>()>& monta)
{
    instalaGanchosRelatorio();
    QString saida;
    try {
        const auto execucao = monta();

        // A fresh template left in "Planilhas" replaces the report folder's one of the same name.
        const QString fresco = modeloEm(report::pastaPlanilhas());
        if (!fresco.isEmpty()) {
            const QString substituido = QDir(report::pastaRelatorios()).filePath(QFileInfo(fresco).fileName());
            QFile::remove(substituido);
            if (!QFile::copy(fresco, substituido))
                throw report::ErroRelatorio(report::kErroSaida,
                                            QStringLiteral("Não foi possível copiar %1 para %2").arg(fresco, substituido));
        }
        const QString modelo = modeloEm(report::pastaRelatorios());
        const QString destino = QDir(report::pastaPlanilhas()).filePath(nomePlanilhaExportada(QDateTime::currentDateTime()));
        if (modelo.isEmpty()) {
            erro(QStringLiteral("Não foi encontrado o arquivo ZUvezoza.xls na pasta Relatorios !"), QStringLiteral("Atenção !"));
            return;
        }
        saida = planilha::nomeLivre(destino);
        if (!QFile::copy(modelo, saida))
            throw report::ErroRelatorio(report::kErroSaida, QStringLiteral("Não foi possível criar a planilha %1").arg(saida));
        // Under the caller's hourglass, with no progress window and no way to stop it: the screen waits
        // until the workbook is written and handed over.
        report::exportaPlanilha(*execucao, saida, nullptr);
        report::ganchos().abreArquivo(saida);
    } catch (const std::exception& e) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        mostraFalha(e, kTituloExportacao);
    }
}

}  // namespace

void ExportaRelatorioExcel(const QString& arquivo, const QString& selecao, const QStringList& nomes, const QStringList& valores,
                           const QStringList& parametros, int quantidade)
{
    exporta([&] {
        const report::Definicao def = report::carregaDefinicao(arquivo);
        report::Pedido pedido;
        pedido.arquivo = arquivo;
        pedido.selecao = selecao;
        // The last slot of the lists is never read.
        for (int i = 0; i + 1 < nomes.size(); ++i) {
            const QString& nome = nomes[i];
            if (nome.trimmed().isEmpty())
                continue;
            const report::Definicao::Parametro* f = def.parametro(nome);
            if (!f)
                throw report::ErroRelatorio(report::kErroCampo, QStringLiteral("A fórmula %1 não existe no relatório %2").arg(nome, def.nome));
            pedido.valores.insert(f->nome, valorDaFormula(def, *f, valores.value(i)));
        }
        for (int i = 0; i < quantidade; ++i)
            pedido.parametros.append(parametros.value(i, QStringLiteral("")));
        return report::Execucao::prepara(def, pedido, banco());
    });
}

void ExportaRelatorioExcel(const report::Pedido& pedido)
{
    exporta([&] {
        if (pedido.arquivo.trimmed().isEmpty())
            throw report::ErroRelatorio(report::kErroDefinicao, QStringLiteral("Nenhum arquivo de relatório foi informado."));
        return report::Execucao::prepara(pedido, banco());
    });
}

}  // namespace qv
