#!/bin/bash
# Each way in which the saved data can be damaged, emptied, or kept from the game: the game keeps
# what it found byte for byte, starts from the copy that it made at the start before, or changes
# nothing when it cannot write, and says in the window what it did, even after a kill.
# Usage: damaged_save_test.sh BUILD_FOLDER PLAY_FOLDER
set -euo pipefail

bin=$1/bin
cd "$2"
scratch=$(mktemp -d)
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT
data=$scratch/data
file=$data/preferences.sqlite
copy=$data/preferences-copy.sqlite
kept=$data/preferences-damaged-1.sqlite

# Root may write to any file, so another user stands for one who may not.
other=()
if ((EUID == 0)); then other=(setpriv --reuid=nobody --regid=nogroup --clear-groups --); fi

# Set to (--language ChineseSimplified) to play in Chinese.
language=()
drive() { "$bin/quindle-drive" --data-dir "$data" --optional optional.txt "${language[@]}"; }
drive_as_other() {
  "${other[@]}" "$bin/quindle-drive" --data-dir "$data" --optional optional.txt "${language[@]}"
}
# A disk with room for KILOBYTES more in any one file; the limit makes writes fail, not kill.
drive_on_full_disk() { (trap '' XFSZ && ulimit -f "$1" && drive) 2>&1 | cat; }

restored="Your saved game could not be read, so the game went back to the copy that it made when it \
last started. The damaged file is kept as preferences-damaged-1.sqlite in $data"
afresh="Your saved game could not be read, and there was no sound copy of it, so the game starts \
afresh. The damaged file is kept as"
foreign="The file in place of your saved game was not made by this version of the game: it is another \
program's, or a newer version's. The game went back to the copy that it made when it last started, \
and the file is kept as preferences-other-1.sqlite in $data"
salvaged="Part of your saved game could not be read, but none of your progress was in that part, so \
the game kept all of it, and took anything else it needed from the copy that it made when it last \
started. The damaged file is kept as preferences-damaged-1.sqlite in $data"
side_file="Beside your saved game lay something that the game could not use, so it set that aside \
and kept all your progress. It is kept as"
unreadable="The game may not read preferences-copy.sqlite in its data folder, so it cannot use your \
progress. Nothing in the folder was changed. The folder is $data"
unwritable="The game cannot write to its data folder, so it cannot keep your progress. Nothing in \
the folder was changed. $data:"

# Leaves a copy with 11 undos, made by a start, and 22 in the file.
play_two_starts() {
  rm -rf "$data"
  drive <<END
include mid_campaign.steps
until chapter_scene
set /boosters/booster_undo/number 11
save
END
  drive <<END
until chapter_scene
set /boosters/booster_undo/number 22
save
END
}

# A database of another program, in the middle of a change: its journal is hot.
make_foreign_journal() {
  local other_file=$scratch/other.sqlite
  rm -f "$other_file"*
  sqlite3 "$other_file" "CREATE TABLE t (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL \
SELECT i + 1 FROM n WHERE i < 40) INSERT INTO t SELECT randomblob(1000) FROM n"
  # It waits for more input for as long as the pipe stays open.
  rm -f "$scratch/sql"
  mkfifo "$scratch/sql"
  sqlite3 "$other_file" <"$scratch/sql" &
  local writer=$!
  exec 4>"$scratch/sql"
  printf 'PRAGMA cache_size = 2;\nBEGIN;\nUPDATE t SET x = randomblob(1000);\n' >&4
  for _ in {1..100}; do
    [[ -s $other_file-journal ]] && break
    sleep 0.1
  done
  cp "$other_file-journal" "$scratch/foreign-journal"
  kill -KILL $writer
  wait $writer 2>/dev/null || true
  exec 4>&-
}

# damage HOW
damage() {
  local size
  size=$(stat -c %s "$file")
  case $1 in
    # The second half of the last page, which holds the newest values.
    torn) head -c 2048 /dev/urandom | dd of="$file" bs=1 seek=$((size - 2048)) conv=notrunc status=none ;;
    zeroed-header) dd if=/dev/zero of="$file" bs=100 count=1 conv=notrunc status=none ;;
    truncated) truncate --size=$((size / 3)) "$file" ;;
    wrong-file) cp optional.txt "$file" ;;
    # What a crash or a full disk leaves on many file systems.
    zero-bytes) : >"$file" ;;
    empty-database) rm "$file" && sqlite3 "$file" "PRAGMA user_version = 1" ;;
    emptied-table) sqlite3 "$file" "DELETE FROM preferences" ;;
    link-to-zero) ln -sfn /dev/zero "$file" ;;
    link-to-null) ln -sfn /dev/null "$file" ;;
    dangling-link) ln -sfn "$scratch/nowhere" "$file" ;;
    foreign-journal) damage torn && make_foreign_journal && cp "$scratch/foreign-journal" "$file-journal" ;;
  esac
}

# The file as found, for a link the place that it points to.
found() { if [[ -L $1 ]]; then readlink "$1"; else cat "$1"; fi; }

# Fails unless the file kept is the one found, and its journal with it.
expect_kept() {
  cmp <(found "$scratch/damaged") <(found "$kept")
  if [[ -e $scratch/damaged-journal ]]; then cmp "$scratch/damaged-journal" "$kept-journal"; fi
}

remember_damage() {
  rm -f "$scratch/damaged" "$scratch/damaged-journal"
  cp -P "$file" "$scratch/damaged"
  if [[ -e $file-journal ]]; then cp "$file-journal" "$scratch/damaged-journal"; fi
}

# expect_told TEXT UNDOS: the box, then that progress, the file kept; and the next start says
# nothing more.
expect_told() {
  drive <<END
until message_box_scene
expect-text **/popup_desc $1
tap **/btn_green_long
until chapter_scene
expect /save/boosters/booster_undo/number $2
END
  expect_kept
  drive <<END
until chapter_scene
expect-hidden **/popup_desc
expect /save/boosters/booster_undo/number $2
END
}

# The progress of the start before.
expect_restored() { expect_told "$restored" 11; }

# The box of a folder that cannot be written, after which nothing has changed.
expect_refused() {
  cat <<END
until message_box_scene
expect-text **/popup_desc $unwritable $1
tap **/btn_green_long
END
}

# Reads what the driver printed of a box or a toast in Chinese, the one line that is not all ASCII,
# which says why in Chinese too: with the folder's and the files' names taken out, no Latin letter
# is left.
expect_all_chinese() {
  local shown
  shown=$(LC_ALL=C grep -a '[^ -~]' | sed "s|$data||g; s|preferences[-a-z0-9]*\.sqlite||g")
  [[ -n $shown ]] && ! grep '[A-Za-z]' <<<"$shown"
}

# The same box in Chinese, from the driver that the arguments run.
expect_refused_in_chinese() {
  printf 'until message_box_scene\ntext **/popup_desc\ntap **/btn_green_long\n' |
    (language=(--language ChineseSimplified) && "$@" 2>/dev/null) | expect_all_chinese
}

for how in torn zeroed-header truncated wrong-file zero-bytes empty-database emptied-table \
  link-to-zero link-to-null dangling-link foreign-journal; do
  echo "$how"
  play_two_starts
  damage "$how"
  remember_damage
  expect_restored
done

echo "copy-is-a-link"
play_two_starts
rm "$file"
ln -sfn /dev/null "$copy"
drive >"$scratch/said" <<END
until message_box_scene
expect-text **/popup_desc $afresh preferences-copy-damaged-1.sqlite in $data
tap **/btn_green_long
state /save
END
[[ $(readlink "$data/preferences-copy-damaged-1.sqlite") == /dev/null ]]
# A newcomer's save.
! grep booster_undo "$scratch/said"

echo "read-only, to root"
play_two_starts
chmod 444 "$file"
drive <<END
until chapter_scene
expect-hidden **/popup_desc
expect /save/boosters/booster_undo/number 22
END

if ((${#other[@]} > 0)); then
  for how in read-only other-owner; do
    echo "$how"
    play_two_starts
    chown -R nobody:nogroup "$data"
    if [[ $how == read-only ]]; then chmod 444 "$file"; else chown root:root "$file"; fi
    cp "$file" "$scratch/found"
    expect_refused "preferences.sqlite: this user may not change it" | drive_as_other
    expect_refused_in_chinese drive_as_other
    cmp "$scratch/found" "$file"
    [[ ! -e $kept ]]
    chmod 644 "$file"
    chown nobody:nogroup "$file"
    drive_as_other <<END
until chapter_scene
expect-hidden **/popup_desc
expect /save/boosters/booster_undo/number 22
END
  done
fi

echo "full disk during the restore"
play_two_starts
damage torn
remember_damage
for room in 0 1; do
  expect_refused "preferences.sqlite: the disk is full" | drive_on_full_disk $room
  expect_refused_in_chinese drive_on_full_disk $room
  cmp "$scratch/damaged" "$file"
  [[ ! -e $kept ]]
done
expect_restored

echo "full disk after the damaged file was moved"
play_two_starts
damage torn
rm "$copy"
remember_damage
drive_on_full_disk 1 <<END
until message_box_scene
expect-text **/popup_desc The game cannot write to its data folder, so it cannot keep your progress. $data: preferences.sqlite: the disk could not read or write it. Your saved game could not be read, and is kept there as preferences-damaged-1.sqlite
END
expect_kept
drive <<END
until message_box_scene
expect-text **/popup_desc $afresh preferences-damaged-1.sqlite in $data
tap **/btn_green_long
END
expect_kept

echo "kill before OK"
play_two_starts
damage torn
remember_damage
# The picture shows that the box is up; the kill then comes before anyone could press OK.
# The driver waits for more input for as long as the pipe stays open.
mkfifo "$scratch/input"
drive <"$scratch/input" &
game=$!
exec 3>"$scratch/input"
printf 'until message_box_scene\nshot %s\n' "$scratch/box.png" >&3
for _ in {1..1200}; do
  [[ -s $scratch/box.png ]] && break
  sleep 0.1
done
kill -KILL $game
wait $game 2>/dev/null || true
exec 3>&-
[[ -s $scratch/box.png ]]
expect_restored

echo "copy cannot be written"
play_two_starts
rm "$copy"
mkdir -p "$copy/in the way"
drive 2>"$scratch/said" <<END
until chapter_scene
until-shown /**/toast_message_ui
expect-text /**/toast_message_ui/**/label The game can't keep a spare copy of your saved game: something else is in its place
expect /save/boosters/booster_undo/number 22
END
grep "error: the spare copy of the saved game cannot be kept" "$scratch/said"
printf 'until chapter_scene\nuntil-shown /**/toast_message_ui\ntext /**/toast_message_ui/**/label\n' |
  (language=(--language ChineseSimplified) && drive 2>/dev/null) | expect_all_chinese
rm -r "$copy"
drive <<END
until chapter_scene
END
sqlite3 "$copy" "SELECT value FROM preferences WHERE key = '_Kestrum_GameData.dat'" |
  grep -q '"booster_undo":{"number":22}'

# The game's rows in a table of another shape, as another program or a newer version might make.
reshape() {
  sqlite3 "$file" "ALTER TABLE preferences RENAME TO played; CREATE TABLE preferences $1; \
INSERT INTO preferences SELECT $2 FROM played; DROP TABLE played"
}

shape() {
  case $1 in
    key-not-unique) reshape "(key TEXT, value, digest TEXT, version INTEGER, PRIMARY KEY (key, version))" \
      "key, value, digest, NULL" ;;
    no-key) reshape "(key TEXT, value, digest TEXT)" "*" ;;
    text-value) reshape "(key TEXT PRIMARY KEY, value TEXT, digest TEXT)" "*" ;;
    other-program)
      reshape "(key TEXT, value TEXT, owner TEXT)" "key, value, 'someone'"
      sqlite3 "$file" "PRAGMA user_version = 0"
      ;;
    not-null) reshape "(key TEXT PRIMARY KEY, value, digest TEXT, owner TEXT NOT NULL)" "*, 'someone'" ;;
    trigger) sqlite3 "$file" "CREATE TRIGGER keep BEFORE INSERT ON preferences BEGIN \
SELECT RAISE(ABORT, 'not yours'); END" ;;
  esac
}

# The box, the progress of the copy, and later saves that later starts read.
expect_set_aside() {
  drive <<END
until message_box_scene
expect-text **/popup_desc $foreign
tap **/btn_green_long
until chapter_scene
expect /save/boosters/booster_undo/number 11
set /boosters/booster_undo/number 33
save
END
  cmp "$scratch/damaged" "$data/preferences-other-1.sqlite"
  drive <<END
until chapter_scene
expect-hidden **/popup_desc
expect /save/boosters/booster_undo/number 33
END
}

for how in key-not-unique no-key text-value other-program not-null trigger; do
  echo "shape: $how"
  play_two_starts
  shape "$how"
  remember_damage
  expect_set_aside
done

if ((${#other[@]} > 0)); then
  echo "a copy that may not be read"
  play_two_starts
  damage torn
  remember_damage
  chown -R nobody:nogroup "$data"
  chown root:root "$copy"
  chmod 000 "$copy"
  ls -l "$data" >"$scratch/before"
  drive_as_other <<END
until message_box_scene
expect-text **/popup_desc $unreadable
tap **/btn_green_long
END
  ls -l "$data" | cmp - "$scratch/before"
  cmp "$scratch/damaged" "$file"
  chmod 644 "$copy"
  chown nobody:nogroup "$copy"
  "${other[@]}" "$bin/quindle-drive" --data-dir "$data" --optional optional.txt <<END
until message_box_scene
expect-text **/popup_desc $restored
tap **/btn_green_long
until chapter_scene
expect /save/boosters/booster_undo/number 11
END
  expect_kept
fi

# kill_at CALLS N: a start on the torn file, killed at the Nth of these calls. False once the start
# makes fewer, and so ends by itself.
kill_at() {
  # The shell that waits for it, and would say that it was killed, is one of its own.
  local status
  status=$({
    strace -f -o /dev/null -e "inject=$1:signal=KILL:when=$2" \
      "$bin/quindle-drive" --data-dir "$data" --optional optional.txt <<<"until message_box_scene" \
      >/dev/null 2>&1
    echo $?
  } 2>/dev/null)
  ((status == 128 + 9))
}

# After a kill anywhere in a recovery the next start tells of the player's own save.
for calls in rename,renameat,renameat2 unlink,unlinkat fsync,fdatasync; do
  for copy_state in sound damaged; do
    for ((n = 1; ; n++)); do
      play_two_starts
      damage torn
      if [[ $copy_state == damaged ]]; then
        head -c 4096 /dev/urandom | dd of="$copy" bs=1 seek=4096 conv=notrunc status=none
      fi
      remember_damage
      kill_at "$calls" "$n" || break
      if [[ $copy_state == sound ]]; then
        expect_restored
      else
        drive <<END
until message_box_scene
expect-text **/popup_desc $afresh preferences-damaged-1.sqlite in $data
tap **/btn_green_long
END
        expect_kept
      fi
    done
    echo "kills at each of $((n - 1)) of $calls, the copy $copy_state"
  done
done

# write_note TEXT: a note of a recovery that the game did not write.
echo "hostile notes"
note=$data/preferences-recovery.txt
for how in names-passwd link-to-passwd garbled escapes; do
  play_two_starts
  cp /etc/passwd "$scratch/passwd"
  case $how in
    names-passwd) printf 'from-copy\n/etc/passwd\nit is damaged' >"$note" ;;
    link-to-passwd) ln -s /etc/passwd "$note" ;;
    garbled) head -c 300 /dev/urandom >"$note" ;;
    escapes) printf 'afresh\n\e]0;owned\a\n\e[2J\e[31mgone' >"$note" ;;
  esac
  drive 2>"$scratch/said" <<END
until chapter_scene
expect-hidden **/popup_desc
expect /save/boosters/booster_undo/number 22
END
  ! grep -q "root:" "$scratch/said"
  ! grep -qP '[\x00-\x08\x0b-\x1f\x7f]' "$scratch/said"
  cmp /etc/passwd "$scratch/passwd"
done

echo "a note whose problem holds escapes"
play_two_starts
damage torn
remember_damage
drive >/dev/null 2>&1 <<<"until message_box_scene"
sed -i '3s/.*/\x1b[2J\x1b]0;owned\x07gone/' "$note"
drive 2>"$scratch/said" <<END
until message_box_scene
expect-text **/popup_desc $restored
END
! grep -qP '[\x00-\x08\x0b-\x1f\x7f]' "$scratch/said"
grep -q "the saved game was replaced" "$scratch/said"

echo "side files that are no files"
for how in folder fifo link-to-zero link-outside; do
  play_two_starts
  journal=$file-journal
  echo outside >"$scratch/outside"
  case $how in
    folder) mkdir "$journal" ;;
    fifo) mkfifo "$journal" ;;
    link-to-zero) ln -s /dev/zero "$journal" ;;
    link-outside) ln -s "$scratch/outside" "$journal" ;;
  esac
  stat -c '%F %N' "$journal" >"$scratch/found"
  drive <<END
until message_box_scene
expect-text **/popup_desc $side_file preferences-damaged-1.sqlite-journal in $data
tap **/btn_green_long
until chapter_scene
expect /save/boosters/booster_undo/number 22
END
  stat -c '%F %N' "$data/preferences-damaged-1.sqlite-journal" | sed 's/-damaged-1//' |
    cmp - "$scratch/found"
  [[ $(cat "$scratch/outside") == outside ]]
  drive <<END
until chapter_scene
expect-hidden **/popup_desc
expect /save/boosters/booster_undo/number 22
END
done

# flip_bit OFFSET: one bit of the file.
flip_bit() {
  local byte
  byte=$(od -An -tu1 -j "$1" -N1 "$file")
  printf "$(printf '\\%03o' $((byte ^ 1)))" | dd of="$file" bs=1 seek="$1" conv=notrunc status=none
}

echo "one bit of the index, or of a value that holds no progress"
for how in index-page cache-digest; do
  play_two_starts
  case $how in
    index-page)
      page=$(sqlite3 "$file" "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_preferences_1'")
      size=$(sqlite3 "$file" "PRAGMA page_size")
      # The last key that the index holds lies at the end of its page.
      flip_bit $((page * size - 3))
      ;;
    cache-digest)
      sqlite3 "$file" "UPDATE preferences SET digest = substr(digest, 1, 5) || \
char(unicode(substr(digest, 6, 1)) + 1 - 2 * (unicode(substr(digest, 6, 1)) % 2)) || \
substr(digest, 7) WHERE key = 'bundle_cache_code'"
      ;;
  esac
  [[ -n $(sqlite3 "$file" "PRAGMA integrity_check" | grep -v '^ok$') || $how != index-page ]]
  remember_damage
  expect_told "$salvaged" 22
done
