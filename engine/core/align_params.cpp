#include "core/align_params.h"

#include "core/taskpool.h"

int MP_align_mtb_size = 4;
int MP_align_skip_on_no_change = 0;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.0f;
float MP_align_minimum_improvement = 0.0f;
float MP_def_pic_percentil_for_equal = 0.0f;
int MP_align_zoom_predict_direction = 0;
float MP_align_scroll_radius = 0.0f;
int MP_align_scroll_abtastrate = 0;
float MP_align_zoom_percent = 0.0f;
int MP_align_zoom_steps = 0;
int MP_align_zoom_centersteps = 0;
int MP_align_zoom_abtastrate = 0;
float MP_align_zoom_centerspan = 0.0f;
float MP_align_rotate_maxangle = 0.0f;
int MP_align_rotate_anglesteps = 0;
int MP_align_rotate_centersteps = 0;
int MP_align_rotate_abtastrate = 0;
float MP_align_rotate_centerspan = 0.0f;
int MP_align_rotate_singleskip = 0;
int MP_align_zoom_singleskip = 0;
float MP_align_zoom_span_factor = 0.0f;
int MP_align_score_border_percent = 0;
int MP_align_score_abtastrate = 0;
int MP_align_match_abtastrate = 0;
int MP_align_scroll_steplimit = 0;
int MP_align_scroll_searchsteps = 0;
int MP_align_scroll_repeatlimit = 0;
int MP_align_series_level = 0;
float MP_align_series_threshold = 0.0f;

namespace {

// One parameter: its cell (int or float), its value per quality 0..4, and the
// dump group it is printed in (groups are separated by an empty line; 0 means
// not printed).
struct AlignParam {
  const char* name;
  int* intCell;
  float* floatCell;
  int ints[5];
  float floats[5];
  int group;
};

constexpr AlignParam I(const char* n, int* c, int a, int b, int cc, int d, int e, int group) {
  return {n, c, nullptr, {a, b, cc, d, e}, {}, group};
}
constexpr AlignParam F(const char* n, float* c, float a, float b, float cc, float d, float e, int group) {
  return {n, nullptr, c, {}, {a, b, cc, d, e}, group};
}

constexpr int kMaxInt = 2147483647;

// In dump order; the unprinted parameters last.
const AlignParam kParams[] = {
    I("MP_align_skip_on_no_change", &MP_align_skip_on_no_change, 1, 1, 1, 1, 1, 1),
    I("MP_align_use_self_congruence", &MP_align_use_self_congruence, 0, 0, 0, 0, 0, 1),
    I("MP_align_pass_reduce", &MP_align_pass_reduce, 0, 0, 0, 0, 0, 1),
    F("MP_def_pic_min_equality", &MP_def_pic_min_equality, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 2),
    F("MP_align_minimum_improvement", &MP_align_minimum_improvement, 0.001f, 0.001f, 0.001f, 0.001f, 0.001f, 2),
    F("MP_def_pic_percentil_for_equal", &MP_def_pic_percentil_for_equal, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 2),
    I("MP_align_zoom_predict_direction", &MP_align_zoom_predict_direction, 0, 0, 0, 0, 0, 3),
    F("MP_align_scroll_radius", &MP_align_scroll_radius, 0.06f, 0.1f, 0.16f, 0.24f, 0.3f, 4),
    I("MP_align_scroll_abtastrate", &MP_align_scroll_abtastrate, 37, 37, 37, 37, 37, 4),
    F("MP_align_zoom_percent", &MP_align_zoom_percent, 0.08f, 0.1f, 0.12f, 0.15f, 0.2f, 5),
    I("MP_align_zoom_steps", &MP_align_zoom_steps, 10, 20, 30, 40, 360, 5),
    I("MP_align_zoom_centersteps", &MP_align_zoom_centersteps, 2, 3, 4, 5, 7, 5),
    I("MP_align_zoom_abtastrate", &MP_align_zoom_abtastrate, 80, 100, 100, 100, 200, 5),
    F("MP_align_zoom_centerspan", &MP_align_zoom_centerspan, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 5),
    F("MP_align_rotate_maxangle", &MP_align_rotate_maxangle, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 6),
    I("MP_align_rotate_anglesteps", &MP_align_rotate_anglesteps, 8, 10, 12, 14, 325, 6),
    I("MP_align_rotate_centersteps", &MP_align_rotate_centersteps, 1, 2, 3, 4, 7, 6),
    I("MP_align_rotate_abtastrate", &MP_align_rotate_abtastrate, 80, 100, 100, 100, 200, 6),
    F("MP_align_rotate_centerspan", &MP_align_rotate_centerspan, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 6),
    I("MP_align_rotate_singleskip", &MP_align_rotate_singleskip, 1, 1, 1, 1, 1, 6),
    I("MP_align_zoom_singleskip", &MP_align_zoom_singleskip, 1, 1, 1, 1, 1, 0),
    F("MP_align_zoom_span_factor", &MP_align_zoom_span_factor, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0),
    I("MP_align_score_border_percent", &MP_align_score_border_percent, 0, 0, 0, 0, 0, 0),
    I("MP_align_score_abtastrate", &MP_align_score_abtastrate, 80, 100, 100, 100, 200, 0),
    I("MP_align_match_abtastrate", &MP_align_match_abtastrate, 80, 100, 100, 100, 200, 0),
    I("MP_align_scroll_steplimit", &MP_align_scroll_steplimit, 20, 30, 40, 50, 70, 0),
    I("MP_align_scroll_searchsteps", &MP_align_scroll_searchsteps, 20, 30, 60, 90, 120, 0),
    I("MP_align_scroll_repeatlimit", &MP_align_scroll_repeatlimit, kMaxInt, kMaxInt, kMaxInt, kMaxInt, kMaxInt, 0),
    I("MP_align_series_level", &MP_align_series_level, 4, 5, 6, 7, 7, 0),
    F("MP_align_series_threshold", &MP_align_series_threshold, 0.002f, 0.002f, 0.002f, 0.002f, 0.002f, 0),
};

constexpr const char* kRule = "----------------------------------------- \r\n";

void PrintParam(const char* name, const AlignParam* p) {
  if (p && p->floatCell) MP_Log("%-31s: %f\r\n", name, double(*p->floatCell));
  else MP_Log("%-31s: %d\r\n", name, p ? *p->intCell : MP_align_mtb_size);
}

void Dump(int quality) {
  MP_Log("%s", kRule);
  MP_Log("Align Quality: %d\r\n", quality);
  MP_Log("%s", kRule);
  PrintParam("MP_align_mtb_size", nullptr);  // first line of group 1
  int group = 1;
  for (const AlignParam& p : kParams) {
    if (p.group == 0) continue;
    if (p.group != group) {
      MP_Log("\r\n");
      group = p.group;
    }
    PrintParam(p.name, &p);
  }
  MP_Log("%s", kRule);
}

}  // namespace

void MP_UI_SetAlignMTBSize(int size) {
  MP_align_mtb_size = (size == 2 || size == 4 || size == 6) ? size : 4;
  MP_Log("MP_UI_SetAlignMTBSize: %d\r\n", MP_align_mtb_size);
}

int MP_UI_GetAlignMTBSize() { return MP_align_mtb_size; }

void MP_UI_SetAlignQuality(int quality) {
  if (quality < 0 || quality > 4) quality = 1;
  for (const AlignParam& p : kParams) {
    if (p.intCell) *p.intCell = p.ints[quality];
    if (p.floatCell) *p.floatCell = p.floats[quality];
  }
  if (MP_UI_GetLogging() != 0) Dump(quality);
}
