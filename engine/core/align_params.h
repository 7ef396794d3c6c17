#pragma once
// Alignment parameters read by the alignment passes and de-ghosting, with
// their five quality presets (0 fastest .. 4 most thorough).

// Set by MP_UI_SetAlignMTBSize only.
extern int MP_align_mtb_size;
// Set by MP_UI_SetAlignQuality from the preset table.
extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int MP_align_zoom_predict_direction;
extern float MP_align_scroll_radius;
extern int MP_align_scroll_abtastrate;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern float MP_align_zoom_centerspan;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern float MP_align_rotate_centerspan;
extern int MP_align_rotate_singleskip;
extern int MP_align_zoom_singleskip;
extern float MP_align_zoom_span_factor;
extern int MP_align_score_border_percent;
extern int MP_align_score_abtastrate;
extern int MP_align_match_abtastrate;
extern int MP_align_scroll_steplimit;
extern int MP_align_scroll_searchsteps;
extern int MP_align_scroll_repeatlimit;
extern int MP_align_series_level;
extern float MP_align_series_threshold;

// Stores 2, 4 or 6, any other size as 4; logs "MP_UI_SetAlignMTBSize: %d\r\n".
void MP_UI_SetAlignMTBSize(int size);
int MP_UI_GetAlignMTBSize();
// Applies the preset of `quality` (outside 0..4: quality 1) and, while the
// log switch is on, prints the parameter dump.
void MP_UI_SetAlignQuality(int quality);
