/*
 * Puts a photo panel and a document panel on a pre-registration window and fills both from the
 * database by the pre-registration's id. Two sets of control names, titles and flags make the same
 * shared panel serve both tabs. Loading empties both panels, keeps the id and container, then
 * hands each panel its rows. The photo panel calls back for its mail text and PDF name, and the
 * callbacks read the state kept here, so a changed id takes effect without refilling the lists.
 */
#include "pregate/ArquivosPreCadastro.h"

#include "common/Banco.h"
#include "common/Prompt.h"
#include "pregate/dados/ArquivosPreCadastro.h"
#include "common/PainelArquivos.h"

#include <QLineEdit>
#include <QLocale>

namespace qv::pregate {

namespace {

NomesPainelArquivos nomesFotos()
{
    NomesPainelArquivos n;
    n.lista = QStringLiteral("LvwImg");
    n.todos = QStringLiteral("ChkAll");
    n.quadroPrevia = QStringLiteral("FrameImage");
    n.previa = QStringLiteral("Image1");
    n.criaPdf = QStringLiteral("cmdCria_Foto_PDF");
    n.zoom = QStringLiteral("CmdZoomFoto");
    n.salvar = QStringLiteral("cmdSalvar");
    n.diretorio = QStringLiteral("CmdDiretorio");
    n.email = QStringLiteral("CmdEmail");
    n.caminho = QStringLiteral("txtPath");
    n.nomeArquivo = QStringLiteral("txtNomeArquivo");
    n.unidades = QStringLiteral("Drive1");
    n.pastas = QStringLiteral("Dir1");
    n.tituloLista = QStringLiteral("Fotos dos Itens");
    n.tituloPrevia = QStringLiteral("Imagem");
    // At 15 twips to the pixel, 4100 / 15 gives 273 with the fraction dropped; the PDF list's 3960
    // gives exactly 264.
    n.larguraNome = 273;   // 4100 twips
    n.paraNaPrimeiraFalha = true;
    n.pdfSemNumero = true;
    n.pdfAvisaFaltantes = false;
    n.previaPorTeclas = true;   // every key going down and coming up previews
    return n;
}

NomesPainelArquivos nomesPdf()
{
    NomesPainelArquivos n;
    n.lista = QStringLiteral("LvwPDF");
    n.todos = QStringLiteral("ChkAllPDF");
    n.quadroPrevia = QStringLiteral("FramePdf");
    n.previa = QStringLiteral("WebBrowser");
    n.capa = QStringLiteral("PicBox");
    n.zoom = QStringLiteral("CmdZoomPDF");
    n.salvar = QStringLiteral("cmdSalvarPDF");
    n.diretorio = QStringLiteral("CmdDiretorioPDF");
    n.email = QStringLiteral("CmdEmailPDF");
    n.caminho = QStringLiteral("txtPathPDF");
    n.nomeArquivo = QStringLiteral("txtNomeArquivoPDF");
    n.unidades = QStringLiteral("Drive2");
    n.pastas = QStringLiteral("Dir2");
    n.tituloLista = QStringLiteral("Arquivo");
    n.tituloPrevia = QStringLiteral("Documento");
    n.larguraNome = 264;   // 3960 twips
    n.paraNaPrimeiraFalha = true;
    n.previaPorTeclas = true;   // every key going down and coming up previews
    return n;
}

}  // namespace

ArquivosPreCadastro::ArquivosPreCadastro(QWidget* janela)
    : QObject(janela)
    , janela_(janela)
{
    fotos_ = new PainelArquivos(TipoArquivos::Fotos, nomesFotos(), janela);
    pdf_ = new PainelArquivos(TipoArquivos::Documentos, nomesPdf(), janela);
    // The callbacks capture this object, not values, so they use the id and container held when
    // they run.
    fotos_->corpoEmail = [this] { return corpoEmailFotos(precadId_); };
    fotos_->numeroPdf = [this] {
        // Looked up at each call, so the text in the box at that moment counts. A box that exists
        // but is blank gives an empty string; container_ serves when there is no such box.
        if (const auto* cntr = janela_ ? janela_->findChild<QLineEdit*>(QStringLiteral("txtCntr")) : nullptr)
            return cntr->text().trimmed();
        return container_.trimmed();
    };
}

QWidget* ArquivosPreCadastro::abaFotos() const
{
    return fotos_;
}

QWidget* ArquivosPreCadastro::abaPdf() const
{
    return pdf_;
}

void ArquivosPreCadastro::limpa()
{
    precadId_ = 0;
    container_.clear();
    fotos_->limpa();
    pdf_->limpa();
}

void ArquivosPreCadastro::carrega(qint64 precadId, const QString& container)
{
    // Emptying first keeps the previous pre-registration's files from staying on show when a read
    // below throws.
    limpa();
    precadId_ = precadId;
    container_ = container;
    if (precadId == 0)
        return;
    // A failed read is the opening's failure: it goes up to the window, which tells it and stops there.
    fotos_->defineArquivos(dados::fotosDoPreCadastro(banco(), precadId));
    pdf_->defineArquivos(dados::documentosDoPreCadastro(banco(), precadId));
}

QString ArquivosPreCadastro::corpoEmailFotos(qint64 precadId)
{
    // The mail is read on the workstation: its own separators.
    const QLocale local;
    QLocale simples = local;
    simples.setNumberOptions(QLocale::OmitGroupSeparator);
    QString corpo;
    // With a Brazilian default locale, quantity 1500 and value 1234.5 give "1500x - 1.234,50". The
    // 'g' format with 15 digits drops trailing zeros, so a quantity of 2.0 reads "2x".
    for (const auto& l : dados::linhasPreEstimativaEmail(banco(), precadId)) {
        corpo += l.local + QStringLiteral(" - ") + l.servico + QStringLiteral(" - ")
                 + simples.toString(l.quantidade, 'g', 15) + QStringLiteral("x - ")
                 + local.toString(l.valor, 'f', 2) + QStringLiteral("\r\n");
    }
    return corpo;
}

}  // namespace qv::pregate
