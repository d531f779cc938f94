// Texts of the library, split the way long values are written in headers.
#define TARN_BANNER "Tarn Library " /* product */ \
                    "v" "1.02" \
                    " (01.09.2020)"
#define TARN_TOOL   "%app_path%\\Tools\\" + "arj32.exe"
