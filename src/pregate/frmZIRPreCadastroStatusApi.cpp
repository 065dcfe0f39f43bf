#include "pregate/frmZIRPreCadastroStatusApi.h"

#include "common/Banco.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "containers/regras/Consultas.h"
#include "containers/regras/MotoristasPortaria.h"
#include "shell/Formularios.h"

#include <QCloseEvent>
#include <QColor>
#include <QGridLayout>
#include <QPalette>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>

#include <stdexcept>

namespace qv {

namespace {

bool numerico(const QString& t)
{
    bool ok = false;
    t.trimmed().toDouble(&ok);
    return ok;
}

bool nulo(const QString& valor)
{
    return valor.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0;
}

// The value of a field: the text after the tag's ":" up to the next ":" or the end.
QString valor(const QString& campo)
{
    return campo.section(QLatin1Char(':'), 1, 1);
}

// Positions past the reply's end are a fault of the reply, told as the load's failure.
const QString& campo(const QStringList& campos, int posicao)
{
    if (posicao >= campos.size())
        throw std::out_of_range("resposta da integração incompleta");
    return campos.at(posicao);
}

const QColor kLaranja(255, 128, 0);
const QColor kVerde(0, 255, 0);

// The verdict's colour (the box's text colour).
void pinta(QTextEdit* t, const QColor& cor)
{
    QPalette p = t->palette();
    p.setColor(QPalette::Text, cor);
    t->setPalette(p);
}

}  // namespace

frmZIRPreCadastroStatusApi::frmZIRPreCadastroStatusApi(const QString& resposta, QWidget* edicao, QWidget* pai)
    : QWidget(pai), edicao_(edicao)
{
    setObjectName(QStringLiteral("frmZIRPreCadastroStatusApi"));
    setWindowTitle(QStringLiteral("Notificação da Integração"));

    auto* dados = new QGroupBox(QStringLiteral("Dados da API"), this);
    auto* grade = new QGridLayout(dados);
    int linha = 0;
    const auto rotulo = [&](QLabel*& l, const char* nome, const QString& legenda) {
        l = new QLabel(dados);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(220);
        auto* legendaL = new QLabel(legenda, dados);
        legendaL->setBuddy(l);
        grade->addWidget(legendaL, linha, 0);
        grade->addWidget(l, linha, 1);
        ++linha;
    };
    rotulo(lblTicket, "lblTicket", QStringLiteral("No.Ticket"));
    rotulo(lblBooking, "lblBooking", QStringLiteral("Nº Booking"));
    rotulo(lblArmador, "lblArmador", QStringLiteral("Armador"));
    rotulo(lblDt, "lblDt", QStringLiteral("Data "));
    rotulo(lblFaixa, "lblFaixa", QStringLiteral("Fx"));
    rotulo(lblcpf, "lblcpf", QStringLiteral("Nº CPF"));
    rotulo(lblMotorista, "lblMotorista", QStringLiteral("Motorista"));
    rotulo(lblPlaca, "lblPlaca", QStringLiteral("Placa "));
    rotulo(lblTransportadora, "lblTransportadora", QStringLiteral("Transportadora"));
    txtTexto = new QTextEdit(dados);
    txtTexto->setObjectName(QStringLiteral("txtTexto"));
    txtTexto->setReadOnly(true);
    txtTexto->setMaximumHeight(60);
    txtTexto->setAccessibleName(QStringLiteral("Resultado"));
    grade->addWidget(txtTexto, linha, 0, 1, 2);

    auto* botoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(botoes);
    cmdSair = new QPushButton(QStringLiteral("&Sair"), botoes);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    hb->addStretch();
    hb->addWidget(cmdSair);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(dados);
    tudo->addWidget(botoes);

    if (edicao_)
        edicao_->setEnabled(false);
    try {
        le(resposta);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

frmZIRPreCadastroStatusApi::~frmZIRPreCadastroStatusApi()
{
    if (edicao_)
        edicao_->setEnabled(true);
}

void frmZIRPreCadastroStatusApi::closeEvent(QCloseEvent* e)
{
    if (edicao_)
        edicao_->setEnabled(true);
    QWidget::closeEvent(e);
}

frmZIRPreCadastroStatusApi* frmZIRPreCadastroStatusApi::mostra(const QString& resposta, QWidget* edicao)
{
    auto* f = new frmZIRPreCadastroStatusApi(resposta, edicao);
    mostraAvulso(f);
    return f;
}

void frmZIRPreCadastroStatusApi::escreve(const char* controle, const QString& texto)
{
    if (!edicao_)
        return;
    if (auto* caixa = edicao_->findChild<QLineEdit*>(QString::fromLatin1(controle)))
        caixa->setText(texto);
}

void frmZIRPreCadastroStatusApi::le(const QString& resposta)
{
    if (resposta.trimmed().isEmpty())
        return;
    const QStringList campos = resposta.split(QLatin1Char(','));
    if (!campo(campos, 0).startsWith(QLatin1String("STATUS:OK"))) {
        // The CPF is shown first: a reply without its message still leaves it there.
        if (edicao_)
            if (auto* rg = edicao_->findChild<QLineEdit*>(QStringLiteral("txtRg")))
                lblTicket->setText(rg->text());
        const QString mensagem = campo(campos, 1);
        pinta(txtTexto, kLaranja);
        txtTexto->setPlainText(QStringLiteral("Erro - ") + mensagem.toUpper() + QStringLiteral(" !"));
        return;
    }

    if (const QString& f = campo(campos, 1); f.startsWith(QLatin1String("TICKET:")) && numerico(valor(f)))
        lblTicket->setText(valor(f));
    if (const QString& f = campo(campos, 2); f.startsWith(QLatin1String("BOOKING:"))) {
        lblBooking->setText(valor(f));
        if (!valor(f).trimmed().isEmpty())
            escreve("txtNumBkg", valor(f).trimmed());
    }
    if (const QString& f = campo(campos, 3); f.startsWith(QLatin1String("ARMADOR:")) && numerico(valor(f)))
        lblArmador->setText(ArmadorPorCNPJ(banco(), valor(f)));
    if (const QString& f = campo(campos, 4); f.startsWith(QLatin1String("DATA:")))
        lblDt->setText(valor(f));
    if (const QString& f = campo(campos, 5); f.startsWith(QLatin1String("HORARIO:")))
        lblFaixa->setText(f.mid(8, 13));
    if (const QString& f = campo(campos, 6); f.startsWith(QLatin1String("CPF:"))) {
        if (nulo(valor(f))) {
            lblcpf->clear();
        } else {
            lblcpf->setText(valor(f));
            escreve("txtRg", valor(f));
        }
    }
    if (const QString& f = campo(campos, 7); f.startsWith(QLatin1String("MOTORISTA:"))) {
        if (nulo(valor(f))) {
            lblMotorista->clear();
        } else {
            lblMotorista->setText(valor(f));
            if (valor(f).trimmed().isEmpty()) {
                if (!lblcpf->text().trimmed().isEmpty()) {
                    const QString nome = NomeMotoristaAtivo(banco(), semApostrofos(lblcpf->text().trimmed()));
                    lblMotorista->setText(nome);
                    escreve("txtMotorista", nome);
                }
            } else {
                escreve("txtMotorista", valor(f));
            }
        }
    }
    if (const QString& f = campo(campos, 8); f.startsWith(QLatin1String("PLACA:")) && !nulo(valor(f))) {
        lblPlaca->setText(valor(f));
        escreve("txtPlaca", valor(f));
    }
    if (const QString& f = campo(campos, 9); f.startsWith(QLatin1String("CLIENTE:")) && !nulo(valor(f))) {
        const QString cnpj = valor(f).remove(QLatin1Char('}'));
        if (numerico(cnpj)) {
            const QStringList partes = TransportadoraWeb(banco(), cnpj.trimmed()).split(QLatin1Char(';'));
            const QString primeira = partes.value(0);
            if (primeira.compare(QLatin1String("ERRO"), Qt::CaseInsensitive) == 0) {
                lblTransportadora->setText(partes.value(1));
            } else if (!primeira.isEmpty()) {
                lblTransportadora->setText(partes.value(1));
                escreve("txtCodTransp", primeira);
            } else {
                lblTransportadora->clear();
            }
        }
    }
    txtTexto->setAlignment(Qt::AlignCenter);
    if (!lblFaixa->text().trimmed().isEmpty()) {
        pinta(txtTexto, kVerde);
        txtTexto->setPlainText(QStringLiteral("TICKET OK !\n"));
    } else {
        pinta(txtTexto, kLaranja);
        txtTexto->setPlainText(QStringLiteral("ERRO VERIFICAR !\n"));
    }
    txtTexto->setAlignment(Qt::AlignCenter);
}

}  // namespace qv
