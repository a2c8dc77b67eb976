#include "shell/ui/ventana_principal.h"

#include "platform/qt/texto_qt.h"

#include "platform/advertencia.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "platform/ayuda.h"
#include "platform/dialogos.h"
#include "platform/mensajes.h"
#include "platform/procesos.h"
#include "platform/qt/activacion.h"
#include "platform/qt/idioma_qt.h"
#include "common/fabricante.h"
#include "shell/paquete.h"
#include "platform/reg_settings.h"
#include "shell/reinicio.h"
#include "shell/traspaso.h"
#include "shell/ui/iconos.h"
#include "shell/ui/inicio.h"
#include "shell/ui/leng.h"
#include "shell/ui/llamadas.h"
#include "common/ui/ancho_titulo.h"
#include "common/ui/traduccion_ventana.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace trazel::ui {

namespace {

// The side of the four large buttons' icons, in pixels.
constexpr int kLadoIconoBoton = 96;

// Without a dialog service every file dialog is cancelled: nothing is chosen.
class SinDialogos : public plataforma::IDialogosArchivo {
public:
    std::string Abrir(const std::string&, const std::vector<plataforma::FiltroArchivo>&, int,
                      const std::string&) override
    {
        return {};
    }
    std::string Guardar(const std::string&, const std::vector<plataforma::FiltroArchivo>&, int, const std::string&,
                        const std::string&) override
    {
        return {};
    }
};

// Without a message service every box gets the cautious answer.
class SinMensajes : public plataforma::IMensajes {
public:
    plataforma::Respuesta Mostrar(const std::string&, plataforma::Botones b, plataforma::Icono,
                                  const std::string&) override
    {
        return b == plataforma::Botones::Aceptar ? plataforma::Respuesta::Aceptar
               : b == plataforma::Botones::SiNo  ? plataforma::Respuesta::No
                                                 : plataforma::Respuesta::Cancelar;
    }
    std::optional<std::string> Entrada(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

} // namespace

VentanaPrincipal::VentanaPrincipal(EntornoArranque entorno, const plataforma::Servicios& servicios, QWidget* parent)
    : QMainWindow(parent), e_(std::move(entorno)), servicios_(servicios), junta_(this, e_.sesion->Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
}

VentanaPrincipal::~VentanaPrincipal() = default;

void VentanaPrincipal::CrearControles()
{
    setObjectName("main");
    setWindowTitle(Q(Clave("Trazel V1.0")));
    // The program's own icon, for this window and every dialog it opens.
    QApplication::setWindowIcon(IconoPropio(QStringLiteral("trazel")));

    CrearMenus();
    CrearBotones();
    // As tall as the title, the four buttons and the link need, no taller.
    resize(620, sizeHint().height());
}

void VentanaPrincipal::CrearMenus()
{
    // The menu tree in its order; separators carry names of their own.
    auto accion = [](QMenu* menu, const char* nombre, Clave texto) {
        QAction* a = menu->addAction(Q(texto));
        a->setObjectName(nombre);
        return a;
    };
    auto separador = [](QMenu* menu, const char* nombre) { menu->addSeparator()->setObjectName(nombre); };
    auto menu = [this](const char* nombre, Clave texto) {
        QMenu* m = menuBar()->addMenu(Q(texto));
        m->setObjectName(nombre);
        m->menuAction()->setObjectName(nombre);
        return m;
    };

    a0_ = menu("a0", Clave("A&rchivo"));
    accion(a0_, "nuevo", Clave("&Nuevo"));
    separador(a0_, "a3");
    accion(a0_, "abrir", Clave("&Abrir..."));
    separador(a0_, "a1");
    Guardar0_ = accion(a0_, "Guardar0", Clave("&Guardar Diseño"));
    guardar1_ = accion(a0_, "guardar1", Clave("Guardar Diseño &Como..."));
    separador(a0_, "Z1");
    accion(a0_, "z0", Clave("Abrir Nueva Configuración..."));
    accion(a0_, "z2", Clave("Guardar Configuración Actual..."));
    separador(a0_, "a2");
    salir_ = accion(a0_, "salir", Clave("&Salir"));

    a4_ = menu("a4", Clave("&Opciones"));
    accion(a4_, "ppcasas", Clave("&Casas..."));
    accion(a4_, "ppedificios", Clave("&Edificios..."));
    accion(a4_, "K0", Clave("Calculo de Corr&iente de Corto Circuito..."));
    separador(a4_, "z3");
    accion(a4_, "Len", Clave("&Lenguage..."));
    separador(a4_, "a5");
    accion(a4_, "prefijar", Clave("&Prefijar..."));
    separador(a4_, "a6");
    sonido_ = accion(a4_, "sonido", Clave("S&onido"));
    sonido_->setCheckable(true);
    separador(a4_, "B0");
    accion(a4_, "initrazel", Clave("&Inicializar Trazel V1.0"));

    a7_ = menu("a7", Clave("A&yuda..."));
    // The "F1" is part of the caption; the key itself works in every window.
    accion(a7_, "ayuda", Clave("&Ayuda...                   F1"));
    separador(a7_, "Actual");
    accion(a7_, "ActualizandoShow", Clave("Actualizar..."));
    separador(a7_, "a8");
    accion(a7_, "trazelv1", Clave("Sobre &Trazel V1.0..."));

    // Nothing to save until a design exists.
    Guardar0_->setEnabled(false);
    guardar1_->setEnabled(false);
}

void VentanaPrincipal::CrearBotones()
{
    auto* centro = new QWidget(this);
    auto* columna = new QVBoxLayout(centro);

    auto* Label1 = new QLabel(Q(Clave("Trazel V1.0")), centro);
    Label1->setObjectName("Label1");
    Label1->setToolTip(Q(Clave("Diseño Eléctrico en Casas y Edificios")));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSize(f.pointSize() + 10);
    f.setBold(true);
    Label1->setFont(f);
    columna->addWidget(Label1);

    auto* fila = new QHBoxLayout;
    // One icon size for the four, so their captions sit on one line.
    auto boton = [&](const char* nombre, Clave texto, Clave ayuda, const char* imagen) {
        auto* b = new QToolButton(centro);
        b->setObjectName(nombre);
        b->setText(Q(texto));
        b->setToolTip(Q(ayuda));
        b->setIcon(IconoPropio(QString::fromLatin1(imagen)));
        b->setIconSize(QSize(kLadoIconoBoton, kLadoIconoBoton));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Hugging the icon and caption vertically keeps the caption right under the
        // picture; a taller button would centre the caption far below it.
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        fila->addWidget(b);
    };
    boton("Command1", Clave("&Casas"), Clave("Presione aquí para hacer diseño de un casa"), "casa");
    boton("Command2", Clave("&Edificios"), Clave("Presione aquí para hacer diseño de un edificios"), "edificio");
    boton("Command3", Clave("Configurar"), Clave("Presione aquí para configurar el Trazel V1.0"), "configurar");
    boton("Command4", Clave("&Icc"), Clave("Presione aquí para hacer los cálculos de Corriente de Corto Circuito"),
          "rayo");
    columna->addLayout(fila, 1);

    Label2_ = new QLabel(Q(fabricante::kLinea.Texto()), centro);
    Label2_->setObjectName("Label2");
    Label2_->setToolTip(Q(fabricante::kVisiteWeb.Texto()));
    Label2_->setAlignment(Qt::AlignCenter);
    Label2_->setCursor(Qt::PointingHandCursor);
    QFont enlace = Label2_->font();
    enlace.setUnderline(true);
    Label2_->setFont(enlace);
    columna->addWidget(Label2_);

    setCentralWidget(centro);
}

void VentanaPrincipal::ConectarControles()
{
    // The menu commands and the four buttons, found by their names.
    using Comando = void (VentanaPrincipal::*)();
    const std::pair<const char*, Comando> acciones[] = {
        {"nuevo", &VentanaPrincipal::nuevo_Click},
        {"abrir", &VentanaPrincipal::abrir_Click},
        {"Guardar0", &VentanaPrincipal::Guardar0_Click},
        {"guardar1", &VentanaPrincipal::guardar1_Click},
        {"z0", &VentanaPrincipal::z0_Click},
        {"z2", &VentanaPrincipal::z2_Click},
        {"salir", &VentanaPrincipal::ExitTz},
        {"ppcasas", &VentanaPrincipal::casasCALL},
        {"ppedificios", &VentanaPrincipal::edificiosCALL},
        {"K0", &VentanaPrincipal::cortosCALL},
        {"Len", &VentanaPrincipal::Len_Click},
        {"prefijar", &VentanaPrincipal::setupsCALL},
        {"sonido", &VentanaPrincipal::sonido_Click},
        {"initrazel", &VentanaPrincipal::initrazel_Click},
        {"ayuda", &VentanaPrincipal::ayuda_Click},
        {"ActualizandoShow", &VentanaPrincipal::ActualizandoShow_Click},
        {"trazelv1", &VentanaPrincipal::trazelv1_Click},
    };
    for (const auto& [nombre, comando] : acciones)
        connect(findChild<QAction*>(nombre), &QAction::triggered, this, comando);
    const std::pair<const char*, Comando> botones[] = {
        {"Command1", &VentanaPrincipal::casasCALL},
        {"Command2", &VentanaPrincipal::edificiosCALL},
        {"Command3", &VentanaPrincipal::setupsCALL},
        {"Command4", &VentanaPrincipal::cortosCALL},
    };
    for (const auto& [nombre, comando] : botones)
        connect(findChild<QToolButton*>(nombre), &QToolButton::clicked, this, comando);
    Label2_->installEventFilter(this);
    junta_.AlActivarse([this] { Form_Activate(); });
}

plataforma::IMensajes& VentanaPrincipal::Mensajes()
{
    static SinMensajes sinMensajes;
    plataforma::IMensajes* m = e_.mensajes ? e_.mensajes : servicios_.mensajes;
    return m ? *m : sinMensajes;
}

plataforma::IDialogosArchivo& VentanaPrincipal::Dialogos()
{
    static SinDialogos sinDialogos;
    plataforma::IDialogosArchivo* d = servicios_.dialogos;
    return d ? *d : sinDialogos;
}

ComandosDiseno& VentanaPrincipal::Comandos()
{
    if (!comandos_) {
        comandos_ = std::make_unique<ComandosDiseno>(*e_.sesion, Mensajes(), Dialogos());
        comandos_->disponible = [](ModoDiseno tipo) {
            return VentanaDisponible(tipo == kTipoCasa ? Ventana::Casas : Ventana::Edificios);
        };
        comandos_->mostrar = [this](ModoDiseno tipo) {
            MostrarVentana(tipo == kTipoCasa ? Ventana::Casas : Ventana::Edificios, this, &Mensajes());
        };
    }
    return *comandos_;
}

std::string VentanaPrincipal::T(Clave clave) const { return TraducirCorrecto(clave, e_.sesion->Idioma); }

bool VentanaPrincipal::Cargar()
{
    if (!CargarPrincipalAntesDeInicio(e_)) return false;
    TraducirVentana(this, e_.sesion->Idioma);
    plataforma::qt::IdiomaQt(e_.sesion->Idioma == Idioma::Espanol);

    {
        inicio splash(e_);
        if (!splash.Cargar()) return false;
        splash.exec();
    }
    if (e_.procesos && e_.procesos->Terminando()) return false;

    CargarPrincipalDespuesDeInicio(e_);
    e_.sesion->GuardarHabilitado = false;
    e_.sesion->GuardarComoHabilitado = false;
    MostrarEstado();
    cargaCompleta_ = true;
    show();
    return true;
}

void VentanaPrincipal::MostrarEstado()
{
    Guardar0_->setEnabled(e_.sesion->GuardarHabilitado);
    guardar1_->setEnabled(e_.sesion->GuardarComoHabilitado);
    PonerTitulo();
}

// Every window widens to its title, and none shrinks back: a long design
// name would push this one past the screen for the rest of the session. The
// name gives way instead, and shows more when the user widens the window.
void VentanaPrincipal::PonerTitulo()
{
    setWindowTitle(TituloQueCabe(this, Q(TituloPrincipal(*e_.sesion)), Q(e_.sesion->ArchivoActual)));
}

void VentanaPrincipal::resizeEvent(QResizeEvent* evento)
{
    QMainWindow::resizeEvent(evento);
    if (cargaCompleta_) PonerTitulo();
}

void VentanaPrincipal::Form_Activate()
{
    if (!cargaCompleta_ || saliendo_) return;
    // A window this one opened is still up (its closing scheduled this call
    // before the next one was shown): the design window it showed consumes
    // the hand-over first, and this window's turn comes when it closes.
    if (QApplication::activeModalWidget()) return;
    Sesion& s = *e_.sesion;
    TraducirVentana(this, s.Idioma);
    // The design file named on the command line, once. Its window's closing
    // would run the rest of the activation anyway; running it now also
    // covers a refused file, whose warning does not activate this window.
    if (!s.LineaComando.empty()) Comandos().AbrirLineaComando();
    ActivacionPrincipal(s);
    CRegSettings reg(e_.ajustes);
    // No value, or an empty one, is the program's default: no sound.
    const std::string texto = reg.GetSetting("Setup", "Sonido", "");
    const auto valor = texto.empty() ? std::optional<double>(0.0) : LeerNumero(texto);
    sonido_->setChecked(!(valor && *valor == 0));
    MostrarEstado();
    if (AlActivarse) AlActivarse();
}

void VentanaPrincipal::nuevo_Click()
{
    Comandos().nuevo();
    MostrarEstado();
}

void VentanaPrincipal::abrir_Click()
{
    Comandos().abrir();
    MostrarEstado();
}

void VentanaPrincipal::Guardar0_Click()
{
    Comandos().Guardar0();
    MostrarEstado();
}

void VentanaPrincipal::guardar1_Click()
{
    Comandos().guardar1();
    MostrarEstado();
}

void VentanaPrincipal::casasCALL()
{
    ui::casasCALL(this, *e_.sesion, &Mensajes(), [this] { return Comandos().AntesDeCambiarTipo(kTipoCasa); });
    MostrarEstado();
}

void VentanaPrincipal::edificiosCALL()
{
    ui::edificiosCALL(this, *e_.sesion, &Mensajes(), [this] { return Comandos().AntesDeCambiarTipo(kTipoEdificio); });
    MostrarEstado();
}

void VentanaPrincipal::setupsCALL() { ui::setupsCALL(this, &Mensajes()); }
void VentanaPrincipal::cortosCALL() { ui::cortosCALL(this, &Mensajes()); }

void VentanaPrincipal::Len_Click()
{
    CambiarIdioma(this, *e_.sesion, servicios_);
    MostrarEstado();
}

void VentanaPrincipal::sonido_Click()
{
    // The action has already toggled its mark: store what it shows now.
    CRegSettings reg(e_.ajustes);
    reg.SaveSetting("Setup", "Sonido", sonido_->isChecked() ? "1" : "0");
}

void VentanaPrincipal::initrazel_Click()
{
    plataforma::IMensajes* m = &Mensajes();
    const auto r =
        m->Mostrar(T(Clave("Esta intentando Inicializar Trazel V1.0, esto causará la perida de los datos que no "
                           "se halla guardado y la salida de Trazel V1.0.  ¿Aún desea continuar?")),
                   plataforma::Botones::SiNo, plataforma::Icono::Exclamacion, T(Clave("Trazel V1.0")));
    if (r != plataforma::Respuesta::Si) return;
    const Vaciado vaciado = BorrarArchivosSistema(e_.sesion->RutaPrograma);
    if (vaciado.rechazada) {
        // Nothing was reset: the program goes on, with the session as it was.
        const std::filesystem::path sistema = RutaReal(e_.sesion->RutaPrograma, archivos::kSistema);
        Advertir(m,
                 TraducirMensaje(Clave("No se ha inicializado Trazel V1.0: la carpeta %1 %2, y el programa solo "
                                       "borra en carpetas propias."),
                                 e_.sesion->Idioma, {sistema.string(), T(MotivoNoPropia(TipoSinSeguir(sistema)))}),
                 e_.sesion->Idioma);
        return;
    }
    const auto& fallidos = vaciado.fallidos;
    if (!fallidos.empty()) {
        std::string lista;
        for (const auto& f : fallidos) lista += (lista.empty() ? "" : ", ") + f;
        Advertir(m, TraducirMensaje(Clave("No se pudieron borrar estos archivos: %1"), e_.sesion->Idioma, {lista}),
                 e_.sesion->Idioma);
    }
    m->Mostrar(T(Clave("Debe iniciar una nueva sesión de Trazel V1.0")), plataforma::Botones::Aceptar,
               plataforma::Icono::Ninguno, T(Clave("Trazel V1.0")));
    // The end comes at once: the user was warned that unsaved data goes.
    Terminar();
}

void VentanaPrincipal::ayuda_Click()
{
    if (auto* a = servicios_.ayuda) a->MostrarAyuda(RutaReal(e_.sesion->RutaPrograma, archivos::kAyuda));
}

void VentanaPrincipal::ActualizandoShow_Click() { MostrarVentana(Ventana::Actualizando, this, &Mensajes()); }
void VentanaPrincipal::trazelv1_Click() { MostrarVentana(Ventana::Propaganda, this, &Mensajes()); }

void VentanaPrincipal::Label2_Click()
{
    // A failure of the desktop to open the page is of no consequence here.
    plataforma::IProcesos* p = e_.procesos ? e_.procesos : servicios_.procesos;
    if (p) p->AbrirDireccion(std::string(fabricante::kDireccionWeb.Texto()));
}

void VentanaPrincipal::z0_Click() { ImportarConfiguracion(*e_.sesion, Mensajes(), Dialogos()); }
void VentanaPrincipal::z2_Click() { ExportarConfiguracion(*e_.sesion, Mensajes(), Dialogos()); }

bool VentanaPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Label2_ && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Label2_Click();
        return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void VentanaPrincipal::BorrandoDir() { trazel::BorrandoDir(e_.sesion->RutaPrograma); }

bool VentanaPrincipal::Terminar()
{
    saliendo_ = true;
    BorrandoDir();
    if (e_.procesos) e_.procesos->Terminar(0);
    return true;
}

void VentanaPrincipal::ExitTz()
{
    if (PreguntarGuardar && !PreguntarGuardar(false)) return;
    Terminar();
}

void VentanaPrincipal::closeEvent(QCloseEvent* evento)
{
    if (saliendo_) {
        evento->accept();
        return;
    }
    // Cancel keeps the program open, as it does for the exit command.
    if (PreguntarGuardar && !PreguntarGuardar(true)) {
        evento->ignore();
        return;
    }
    Terminar();
    evento->accept();
}

} // namespace trazel::ui
