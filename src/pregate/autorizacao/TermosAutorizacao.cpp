/*
 * Mails a pre-registration's standard term documents and ticked photos, and keeps its attached
 * documents in step across the terms folder, the database and the list on screen. The mail is one
 * pass: find the folder, gather attachments, build body and subject, hand over to the mail client.
 * The panel works on the id, date and container that carrega stores, so inclui does nothing useful
 * before it. Adding copies the files first and then records the rows; deleting removes the row
 * first and then the file. Paths are stored in the folder's own notation and converted by
 * caminhoLocal when the disk is touched.
 */
#include "pregate/autorizacao/TermosAutorizacao.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Log.h"
#include "common/PainelArquivos.h"
#include "common/Prompt.h"
#include "common/frmImagenAmpliadaPDF.h"
#include "containers/regras/Consultas.h"
#include "platform/arquivos/ArquivosFotos.h"
#include "pregate/ArquivosPreCadastro.h"
#include "pregate/dados/TermosPdf.h"
#include "shell/Sessao.h"
#include "shell/clsOutlook.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace qv::pregate {

namespace {

const QString kImportante = QStringLiteral("Importante !");
const QString kAtencao = QStringLiteral("Atenção !");

// A folder as the setting writes it, without one trailing separator.
QString semSeparadorFinal(QString pasta)
{
    // Callers add their own separator afterwards, so "D:\T\" has to become "D:\T" or the joined
    // path would carry two.
    if (pasta.endsWith(QLatin1Char('\\')) || pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    return pasta;
}

// The separator of a stored folder: a Windows one keeps "\", any other the platform's "/".
QString separadorDe(const QString& pasta)
{
    // The joined paths are stored in the database and shown in messages, so they must keep one
    // notation from end to end.
    return arquivos::caminhoWindows(pasta) ? QStringLiteral("\\") : QStringLiteral("/");
}

// Pairs each document with its own message, so that the user learns exactly which one is missing.
struct TermoPadrao {
    QString arquivo;   // below the terms folder, "/" between the parts
    QString faltando;  // the message when it is missing
};

// Built on the first call and shared from then on. Its order is both the order of the attachments
// and the order of the checks, so the first missing document is the one reported.
const QList<TermoPadrao>& termosRoz()
{
    static const QList<TermoPadrao> t{
        {QStringLiteral("ROZ/Termo de Responsabilidade - Avarias - HAMBURG SUD.DOC"),
         QStringLiteral("Arquivo do Termo de Responsabilidade - Avarias - HAMBURG SUD !")},
        {QStringLiteral("ROZ/Termo de Responsabilidade - Avarias - MAERSK.DOC"),
         QStringLiteral("Arquivo do Termo de Responsabilidade - Avarias - MAERSK !")},
        {QStringLiteral("ROZ/Termo de Responsabilidade - Lavagem Química.DOCX"),
         QStringLiteral("Arquivo do Termo de Responsabilidade - Lavagem Química !")},
        {QStringLiteral("ROZ/Termo de Responsabilidade - Lavagem Simples.DOCX"),
         QStringLiteral("Arquivo do Termo de Responsabilidade - Lavagem Simples !")},
        {QStringLiteral("ROZ/Termo de Responsabilidade - Remocao de carga, Adesivos.DOCX"),
         QStringLiteral("Arquivo do Termo de Responsabilidade - Remocao de carga, Adesivos !")},
    };
    return t;
}

const TermoPadrao kTermoOne{QStringLiteral("ONE/Termo de Responsabilidade por Avarias_TRA.docx"),
                            QStringLiteral("Arquivo do Termo de Responsabilidade por Avarias TRA não Localizado !")};

// Whether a file's permissions forbid writing it (the read-only mark), whoever the user is.
bool somenteLeitura(const QString& local)
{
    // A path that does not exist has no permission bits and would count as read-only; exclui asks
    // only after it has found the file.
    return !(QFileInfo(local).permissions() & QFileDevice::WriteOwner);
}

// The server's date and time as 14 digits (yyyyMMddHHmmss).
QString carimboServidor()
{
    // Only the separators are taken out, so a time part "14:07:09" becomes "140709" and names
    // built from the stamp sort by time.
    QString t = DataHoraServidor();
    t.remove(QLatin1Char(':')).remove(QLatin1Char('-')).remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    return t;
}

// Accepts ASCII letters and digits only: "ABCD1234567" passes, while "AB/CD", "..", a blank and an
// empty text fail. The limit of 128 is needed because isLetterOrNumber alone also accepts accented
// and non-Latin letters.
bool nomeDePastaSeguro(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar ch : texto)
        if (!(ch.isLetterOrNumber() && ch.unicode() < 128))
            return false;
    return true;
}

}  // namespace

// The match is exact in case: "D:\X_FOTOS" becomes "D:\X_TERMOS", but "D:\X_fotos" stays. A folder
// without the mark comes back unchanged, and the terms are then looked for in the photo folder
// itself.
QString pastaTermosEmail(const QString& pastaFotos)
{
    QString p = pastaFotos;
    p.replace(QStringLiteral("_FOTOS"), QStringLiteral("_TERMOS"), Qt::CaseSensitive);
    return p;
}

bool enviaEmailTermo(QWidget* janela, const DadosEmailTermo& dados)
{
    Q_UNUSED(janela);
    try {
        // The attachments are settled before the body is queried, so a missing document ends the
        // call before any text is built or the mail client is reached.
        const QString pasta = semSeparadorFinal(pastaTermosEmail(PastaFotos(banco(), sessao().DepotId)));
        const QString sep = separadorDe(pasta);
        // The table writes "/" between the parts; on a folder with "\" the entry "ONE/x.docx"
        // becomes "ONE\x.docx". The replacement works on a temporary copy, because replace changes
        // its text in place and the table is shared.
        auto caminhoDoTermo = [&](const TermoPadrao& t) { return pasta + sep + QString(t.arquivo).replace(QLatin1Char('/'), sep); };

        QStringList anexos;
        bool levaFotos = false;
        // Adds one document, or warns with that document's message and returns false. The callers
        // return at once on false, so no mail goes out with part of the terms.
        auto junta = [&](const TermoPadrao& t) {
            const QString caminho = caminhoDoTermo(t);
            if (!arquivos::existe(caminho)) {
                aviso(t.faltando, kImportante);
                return false;
            }
            anexos << arquivos::caminhoLocal(caminho);
            return true;
        };
        // The line code alone decides what may be attached. "LOG" has no standard documents and
        // takes photos only; a code outside these three takes no attachments, and its subject
        // still follows the ticks.
        const QString linha = dados.armCode.trimmed();
        if (linha == QLatin1String("ONE")) {
            if (dados.termoDoc && !junta(kTermoOne))
                return false;
            levaFotos = true;
        } else if (linha == QLatin1String("ROZ")) {
            for (const TermoPadrao& t : termosRoz())
                if (!junta(t))
                    return false;
            levaFotos = true;
        } else if (linha == QLatin1String("LOG")) {
            levaFotos = true;
        }
        if (levaFotos && dados.termoFotos) {
            for (const QString& foto : dados.fotos) {
                // A photo this workstation cannot reach stays as stored, so the mail class names it.
                const QString local = arquivos::caminhoLocal(foto);
                anexos << (local.isEmpty() ? foto : local);
            }
        }

        const QString corpo = ArquivosPreCadastro::corpoEmailFotos(dados.precadId);

        QString assunto;
        // The subject is chosen from the two ticks and not from what was attached, then closed
        // with the line's name. With neither ticked there is nothing to send and the call ends
        // here.
        if (dados.termoDoc && dados.termoFotos)
            assunto = QStringLiteral("Termos e Fotos - ");
        else if (dados.termoDoc)
            assunto = QStringLiteral("Termos - ");
        else if (dados.termoFotos)
            assunto = QStringLiteral("Fotos - ");
        else
            return false;
        assunto += dados.armNome;

        QString para, cc, cco;
        return clsOutlook().SendMail(para, assunto, corpo, cc, anexos, cco);
    } catch (const std::exception& e) {
        // A failing folder or body query ends as a message and false, so the caller needs no
        // handler of its own.
        mostraFalha(e, kImportante);
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------
// "Termo / PDF"
// ---------------------------------------------------------------------------------------------------

PainelTermoPdf::PainelTermoPdf(QWidget* pai)
    : QWidget(pai)
{
    // These become the object names of the panel's children. They must be set before the panel is
    // built, since the check box and the zoom button are looked up by them right after.
    NomesPainelArquivos n;
    n.lista = QStringLiteral("LvwPDF");
    n.todos = QStringLiteral("ChkAllPDF");
    n.quadroPrevia = QStringLiteral("FramePdf");
    n.previa = QStringLiteral("WebBrowser");
    n.capa = QStringLiteral("PicBox");
    n.zoom = QStringLiteral("CmdZoomPDF");
    n.tituloLista = QStringLiteral("Arquivos");
    n.tituloPrevia = QStringLiteral("Documento (PDF)");
    // At 15 twips to the pixel, 3980 / 15 is 265 once the fraction is dropped.
    n.larguraNome = 265;   // 3980 twips
    arquivos_ = new PainelArquivos(TipoArquivos::Documentos, n, this);
    arquivos_->findChild<QCheckBox*>(n.todos)->setText(QStringLiteral("Selecionar Todos"));

    // "Incluir" and "Excluir" go above the panel's "Zoom", in its frame "Ações".
    zoom_ = arquivos_->findChild<QPushButton*>(n.zoom);
    // The frame and its layout are reached through the zoom button's parent, so this depends on
    // the panel placing that button directly in a QGroupBox with a vertical layout; otherwise the
    // casts give null.
    auto* acoes = qobject_cast<QGroupBox*>(zoom_->parentWidget());
    auto* la = qobject_cast<QVBoxLayout*>(acoes->layout());
    incluir_ = new QPushButton(QStringLiteral("&Incluir"), acoes);
    incluir_->setObjectName(QStringLiteral("CmdIncPDF"));
    excluir_ = new QPushButton(QStringLiteral("&Excluir"), acoes);
    excluir_->setObjectName(QStringLiteral("CmdExcPDF"));
    la->insertWidget(0, incluir_);
    la->insertWidget(1, excluir_);
    // The zoom of this tab opens the document viewer.
    disconnect(zoom_, &QPushButton::clicked, arquivos_, nullptr);
    connect(zoom_, &QPushButton::clicked, this, &PainelTermoPdf::zoom);
    connect(incluir_, &QPushButton::clicked, this, &PainelTermoPdf::inclui);
    connect(excluir_, &QPushButton::clicked, this, &PainelTermoPdf::exclui);

    lblPdf_ = new QLabel(this);
    lblPdf_->setObjectName(QStringLiteral("LblPDF"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(arquivos_, 1);
    l->addWidget(lblPdf_);

    // The second filter lets files of other types through, so inclui has to cope with any
    // extension or none.
    escolheArquivos = [](QWidget* p) {
        return QFileDialog::getOpenFileNames(p, QStringLiteral("Selecione o arquivo"), QDir::homePath(),
                                             QStringLiteral("Arquivos (*.pdf *.PDF);;Todos Arquivos(Todas as Extensões) (*)"));
    };
    habilitaExclusao(false);
}

// Both buttons act on a listed document and are switched together; "Incluir" is left alone because
// it must work on an empty list.
void PainelTermoPdf::habilitaExclusao(bool sim)
{
    excluir_->setEnabled(sim);
    zoom_->setEnabled(sim);
}

void PainelTermoPdf::atualizaContagem()
{
    lblPdf_->setText(QString::number(arquivos_->linhas()) + QStringLiteral(" Documento(s)"));
}

// Everything held from the previous pre-registration is emptied before the first query, so id 0 or
// a failure cannot leave its documents or its date behind. An unset data_ also keeps inclui from
// copying.
void PainelTermoPdf::carrega(qint64 precadId, const QString& container)
{
    precadId_ = precadId;
    container_ = container.trimmed();
    data_.reset();
    arquivos_->limpa();
    habilitaExclusao(false);
    lblPdf_->clear();
    if (precadId == 0)
        return;
    try {
        data_ = dados::dataDoPreCadastro(banco(), precadId);
        QList<ArquivoListado> linhas;
        // The row's id travels as text in the list; exclui reads it back from column 1 and the
        // stored path from column 2.
        for (const auto& d : dados::documentosTermo(banco(), precadId))
            linhas.append({d.nome, d.caminho, QString::number(d.id), false});
        arquivos_->defineLinhas(linhas);
    } catch (const std::exception& e) {
        arquivos_->limpa();
        mostraFalha(e, kAtencao);
    }
}

// The checks come first, and no return before mkpath has touched the disk or the database. After
// that the order is copies, rows in one transaction, then the list, so that a listed document has
// both its file and its row.
void PainelTermoPdf::inclui()
{
    habilitaExclusao(true);
    QString pasta;
    try {
        pasta = PastaTermos(banco(), sessao().DepotId);
    } catch (const std::exception& e) {
        mostraFalha(e, kImportante);
        return;
    }
    if (pasta.endsWith(QLatin1Char('\\')) || pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    if (pasta.trimmed().isEmpty()) {
        aviso(QStringLiteral("Por Favor, Informe o Local para Armazenar as Fotos !"), kImportante);
        return;
    }
    if (precadId_ == 0 || !data_)
        return;
    // Only the folder, the date, the unit number and the generated name make a path: a number that is
    // not letters and digits could lead the copy out of the folder.
    if (!nomeDePastaSeguro(container_)) {
        aviso(QStringLiteral("Número do container inválido para o nome da pasta: %1 !").arg(container_), kImportante);
        return;
    }
    // An unset escolheArquivos counts as the user giving up.
    const QStringList escolhidos = escolheArquivos ? escolheArquivos(this) : QStringList();
    if (escolhidos.isEmpty())
        return;

    const QString localTermos = arquivos::caminhoLocal(pasta);
    // mkpath creates missing parents too, so the root is checked first; otherwise an absent terms
    // folder would be created instead of reported.
    if (localTermos.isEmpty() || !QFileInfo(localTermos).isDir()) {
        erro(QStringLiteral("A pasta %1 não está acessível; nenhum arquivo foi incluído.").arg(pasta), kAtencao);
        return;
    }
    const QString sep = separadorDe(pasta);
    const QDate dia = data_->date();
    // Month and day are padded to two digits, so the fifth of March gives "03" and "05". The same
    // parts are joined twice: with the folder's separator for the stored path, with "/" for the
    // local one.
    const QStringList partes{dia.toString(QStringLiteral("yyyy")), dia.toString(QStringLiteral("MM")), dia.toString(QStringLiteral("dd")),
                             container_};
    const QString pastaDestino = pasta + sep + partes.join(sep);
    const QString localDestino = QDir(localTermos).filePath(partes.join(QLatin1Char('/')));
    if (!QDir().mkpath(localDestino)) {
        erro(QStringLiteral("A pasta %1 não pôde ser criada; nenhum arquivo foi incluído.").arg(pastaDestino), kAtencao);
        return;
    }

    Ampulheta ampulheta;
    // Keeps three forms of one copy: the name for the list, the path as stored, and the local path
    // by which a failed recording removes it again.
    struct Copia {
        QString nome, caminho, local;
    };
    QList<Copia> copias;
    QStringList falhas;
    QSet<QString> usados;
    try {
        for (const QString& origem : escolhidos) {
            // Container 'ABCD1234567' and id 42 give "ABCD1234567_42_" followed by the stamp; the
            // original file name is not kept, only its last extension.
            const QString base = container_ + QLatin1Char('_') + QString::number(precadId_) + QLatin1Char('_') + carimboServidor();
            const QString ext = QFileInfo(origem).suffix();
            const QString ponto = ext.isEmpty() ? QString() : QStringLiteral(".") + ext;
            // Files attached within the same second would share a name: the later ones get "_2", "_3", ...
            QString nome = base + ponto;
            // The set covers this batch and the disk check covers earlier ones. The second file of
            // the same second gets "_2" before the extension, the third "_3".
            for (int n = 2; usados.contains(nome) || QFileInfo::exists(QDir(localDestino).filePath(nome)); ++n)
                nome = base + QStringLiteral("_%1").arg(n) + ponto;
            const QString local = QDir(localDestino).filePath(nome);
            QFile de(origem);
            if (!de.copy(local)) {
                QFile::remove(local);
                // One failed copy does not stop the rest; its name and reason are collected and
                // shown once the others are listed.
                falhas << QStringLiteral("%1: %2").arg(QFileInfo(origem).fileName(), de.errorString());
                continue;
            }
            usados.insert(nome);
            copias.append({nome, pastaDestino + sep + nome, local});
        }
        if (!copias.isEmpty()) {
            QList<qint64> ids;
            // Either all the rows are recorded or none. ids is emptied on entry so that a repeated
            // run of the block would not leave stale ids, because the loop below pairs ids[i] with
            // copias[i].
            banco().transaction([&] {
                ids.clear();
                for (const Copia& c : copias)
                    ids << dados::insereDocumentoTermo(banco(), precadId_, c.caminho, c.nome);
            });
            QList<ArquivoListado> novas;
            for (int i = 0; i < copias.size(); ++i)
                novas.append({copias[i].nome, copias[i].caminho, QString::number(ids[i]), false});
            arquivos_->acrescentaLinhas(novas);
        }
    } catch (const std::exception& e) {
        // Nothing was recorded: the copies made for these rows go too.
        for (const Copia& c : copias)
            QFile::remove(c.local);
        ampulheta.restaura();
        mostraFalha(e, kAtencao);
        return;
    }
    if (arquivos_->linhas() > 0)
        habilitaExclusao(true);
    atualizaContagem();
    ampulheta.restaura();
    if (!falhas.isEmpty())
        erro(QStringLiteral("Arquivo(s) não copiado(s), não incluído(s):\n%1").arg(falhas.join(QLatin1Char('\n'))), kAtencao);
}

void PainelTermoPdf::exclui()
{
    QTreeWidget* lista = arquivos_->lista();
    // Goes from the last item to the first, so taking one out does not shift those still to be
    // visited. Each ticked document is asked about separately, and a "no" ends the whole run with
    // the earlier deletions kept.
    for (int i = lista->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = lista->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked)
            continue;
        const QString nome = item->text(0);
        if (!pergunta(QStringLiteral("Excluir o Arquivo ( ") + nome + QStringLiteral(" ) ? "), QString()))
            return;
        // The preview lets go of whatever it holds, so that no later preview brings a deleted
        // document back, and the cover goes over it.
        arquivos_->esvaziaPrevia();
        const qint64 id = item->text(1).toLongLong();
        const QString local = arquivos::caminhoLocal(item->text(2));
        const bool haArquivo = !local.isEmpty() && QFileInfo(local).isFile();
        // A read-only file, or one that cannot be removed (held open elsewhere), is not forced: it stays
        // in the folder while its row and its item go. The file goes only once the row is gone.
        try {
            // If the row's deletion throws, the file is not touched. QFile::remove reports failure
            // by its return value and does not throw, so a file that stays behind does not bring
            // the row back.
            banco().transaction([&] {
                dados::excluiDocumentoTermo(banco(), id);
                if (haArquivo && !somenteLeitura(local))
                    QFile::remove(local);
            });
        } catch (const std::exception& e) {
            // Any other failure ends the deletion (the transaction already rolled back); the buttons
            // stay as they were.
            erro(descricaoDaFalha(e), kAtencao);
            return;
        }
        // takeTopLevelItem hands the item over to the caller, who has to delete it.
        delete lista->takeTopLevelItem(i);
        atualizaContagem();
    }
    if (arquivos_->linhas() > 0) {
        habilitaExclusao(true);
        incluir_->setEnabled(true);
    } else {
        habilitaExclusao(false);
    }
}

void PainelTermoPdf::zoom()
{
    if (arquivos_->linhas() == 0) {
        habilitaExclusao(false);
        return;
    }
    habilitaExclusao(true);
    // The current item is opened, whatever is ticked; with none current nothing happens.
    QTreeWidgetItem* item = arquivos_->lista()->currentItem();
    if (!item)
        return;
    frmImagenAmpliadaPDF::instancia()->navega(arquivos::caminhoLocal(item->text(2)));
}

}  // namespace qv::pregate
