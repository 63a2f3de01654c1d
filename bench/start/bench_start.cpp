// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the module window against a bare Qt Widgets window of the same
// size, started in turn on the X server of DISPLAY; a third peer is the bare
// window with one line of text, which shows what Qt's font set-up alone costs
// (a window that draws no text never starts fontconfig). The times come from
// the server's events, not from polling: from the spawn to the MapNotify of
// the program's top-level window, and to the first Damage on it (its first
// paint). Peak memory is the child's maximum resident set after it is ended.
// Goal: map and first paint within 1,5x the bare window, peak memory within
// 1,3x. Reported as medians over the runs, with the three ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

struct Messung {
  double karte_ms = 0;  // spawn to MapNotify
  double bild_ms = 0;   // spawn to the first Damage after the map
  double speicher_mib = 0;
};

struct Verbindung {
  xcb_connection_t* c = nullptr;
  xcb_window_t wurzel = 0;
  std::uint8_t schadensereignis = 0;

  Verbindung() {
    int bildschirm = 0;
    c = xcb_connect(nullptr, &bildschirm);
    if (xcb_connection_has_error(c)) return;
    const xcb_setup_t* einrichtung = xcb_get_setup(c);
    auto it = xcb_setup_roots_iterator(einrichtung);
    for (int i = 0; i < bildschirm; ++i) xcb_screen_next(&it);
    wurzel = it.data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (damage == nullptr || !damage->present) return;
    schadensereignis = damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, wurzel, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(c);
  }
  ~Verbindung() {
    if (c != nullptr) xcb_disconnect(c);
  }
  bool Bereit() const { return c != nullptr && !xcb_connection_has_error(c) && schadensereignis != 0; }
};

double Millisekunden(Uhr::time_point von, Uhr::time_point bis) {
  return std::chrono::duration<double, std::milli>(bis - von).count();
}

struct Programm {
  const char* pfad;
  const char* argument;  // nullptr for none
};

pid_t Starten(const Programm& programm, const std::string& konfiguration) {
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> umgebung;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
      umgebung.emplace_back(*e);
  }
  // Both start from no settings of their own, on the X server.
  umgebung.push_back("XDG_CONFIG_HOME=" + konfiguration);
  umgebung.emplace_back("QT_QPA_PLATFORM=xcb");
  std::vector<char*> zeiger;
  zeiger.reserve(umgebung.size() + 1);
  for (auto& e : umgebung) zeiger.push_back(e.data());
  zeiger.push_back(nullptr);
  char* argumente[] = {const_cast<char*>(programm.pfad), const_cast<char*>(programm.argument), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, programm.pfad, &aktionen, nullptr, argumente, zeiger.data()) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&aktionen);
  return pid;
}

// Waits for the map and the first paint of the program's top-level window;
// none when either takes longer than ten seconds.
std::optional<Messung> Beobachten(Verbindung& v, Uhr::time_point beginn) {
  std::set<xcb_window_t> beobachtet;
  std::optional<xcb_window_t> fenster;
  Messung m;
  const auto frist = beginn + std::chrono::seconds(10);
  pollfd pfd{xcb_get_file_descriptor(v.c), POLLIN, 0};
  while (Uhr::now() < frist) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> ereignis(xcb_poll_for_event(v.c), &std::free);
    if (!ereignis) {
      if (xcb_connection_has_error(v.c)) return std::nullopt;
      poll(&pfd, 1, 50);
      continue;
    }
    const auto jetzt = Uhr::now();
    const std::uint8_t art = ereignis->response_type & 0x7f;
    if (art == XCB_CREATE_NOTIFY) {
      const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(ereignis.get());
      // Watched from its creation, so no paint can come before the watch.
      xcb_damage_create(v.c, xcb_generate_id(v.c), e->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      xcb_flush(v.c);
      beobachtet.insert(e->window);
    } else if (art == XCB_MAP_NOTIFY) {
      const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(ereignis.get());
      if (!fenster && !e->override_redirect && beobachtet.count(e->window) != 0) {
        fenster = e->window;
        m.karte_ms = Millisekunden(beginn, jetzt);
      }
    } else if (art == v.schadensereignis) {
      const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(ereignis.get());
      if (fenster && e->drawable == *fenster) {
        m.bild_ms = Millisekunden(beginn, jetzt);
        return m;
      }
    }
  }
  return std::nullopt;
}

std::optional<Messung> Einmal(Verbindung& v, const Programm& programm, const std::string& konfiguration) {
  const auto beginn = Uhr::now();
  const pid_t pid = Starten(programm, konfiguration);
  if (pid == 0) return std::nullopt;
  std::optional<Messung> m = Beobachten(v, beginn);
  kill(pid, SIGTERM);
  int status = 0;
  rusage nutzung{};
  wait4(pid, &status, 0, &nutzung);
  if (m) m->speicher_mib = static_cast<double>(nutzung.ru_maxrss) / 1024.0;
  return m;
}

double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  return werte.empty() ? 0 : werte[werte.size() / 2];
}

// One connection for the whole run: an X server without -noreset resets
// when its last client leaves, and a connection made during that reset fails.
Verbindung& Xverbindung() {
  static Verbindung v;
  return v;
}
bool gescheitert = false;

void Scheitern(benchmark::State& state, const char* grund) {
  gescheitert = true;
  state.SkipWithError(grund);
}

void Start(benchmark::State& state) {
  Verbindung& v = Xverbindung();
  if (!v.Bereit()) {
    Scheitern(state, "no X server with the DAMAGE extension on DISPLAY");
    return;
  }
  char vorlage[] = "/tmp/lumora-bench-start.XXXXXX";
  const char* ordner = mkdtemp(vorlage);
  if (ordner == nullptr) {
    Scheitern(state, "no temporary folder");
    return;
  }
  const std::string konfiguration = ordner;
  constexpr int kProgramme = 3;
  const Programm programme[kProgramme] = {
      {LUMORA_PROGRAMM, nullptr}, {LUMORA_LEERES_FENSTER, nullptr}, {LUMORA_LEERES_FENSTER, "--text"}};
  // The first start of each reads its libraries from disk; the window's
  // users start it warm.
  for (const auto& programm : programme) Einmal(v, programm, konfiguration);
  std::vector<Messung> ergebnisse[kProgramme];
  int runde = 0;
  for (auto _ : state) {
    // Rotating which goes first, so none always follows another.
    for (int k = 0; k < kProgramme; ++k) {
      const int welches = (runde + k) % kProgramme;
      const auto m = Einmal(v, programme[welches], konfiguration);
      if (!m) {
        Scheitern(state, "a window did not map or paint within ten seconds");
        return;
      }
      ergebnisse[welches].push_back(*m);
    }
    state.SetIterationTime(ergebnisse[0].back().karte_ms / 1000.0);
    ++runde;
  }
  const auto median = [&](int welches, double Messung::*feld) {
    std::vector<double> werte;
    for (const auto& m : ergebnisse[welches]) werte.push_back(m.*feld);
    return Median(werte);
  };
  double karte[kProgramme];
  double bild[kProgramme];
  double speicher[kProgramme];
  for (int i = 0; i < kProgramme; ++i) {
    karte[i] = median(i, &Messung::karte_ms);
    bild[i] = median(i, &Messung::bild_ms);
    speicher[i] = median(i, &Messung::speicher_mib);
  }
  state.counters["Karte_ms"] = karte[0];
  state.counters["Karte_leer_ms"] = karte[1];
  state.counters["Karte_text_ms"] = karte[2];
  state.counters["Bild_ms"] = bild[0];
  state.counters["Bild_leer_ms"] = bild[1];
  state.counters["Bild_text_ms"] = bild[2];
  state.counters["MiB"] = speicher[0];
  state.counters["MiB_leer"] = speicher[1];
  state.counters["MiB_text"] = speicher[2];
  state.counters["Karte_x"] = karte[0] / karte[1];
  state.counters["Bild_x"] = bild[0] / bild[1];
  state.counters["Speicher_x"] = speicher[0] / speicher[1];
  std::printf(
      "start-up against a bare Qt window: map %.2fx, first paint %.2fx, peak memory %.2fx "
      "(goals 1,5x, 1,5x, 1,3x)\n",
      karte[0] / karte[1], bild[0] / bild[1], speicher[0] / speicher[1]);
  std::printf(
      "the bare window with one line of text against the bare window: map %.2fx, first paint %.2fx, "
      "peak memory %.2fx\n",
      karte[2] / karte[1], bild[2] / bild[1], speicher[2] / speicher[1]);
  std::printf(
      "start-up against the bare window with one line of text: map %.2fx, first paint %.2fx, "
      "peak memory %.2fx\n",
      karte[0] / karte[2], bild[0] / bild[2], speicher[0] / speicher[2]);
  std::filesystem::remove_all(konfiguration);
}

BENCHMARK(Start)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Without an X server that reports damage there is nothing to measure: that
// is a failure of the run, not a skipped benchmark.
int main(int argc, char** argv) {
  if (!Xverbindung().Bereit()) {
    std::fprintf(stderr, "lumora-bench-start: no X server with the DAMAGE extension on DISPLAY\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // A start that could not be measured fails the run.
  return gescheitert ? 1 : 0;
}
