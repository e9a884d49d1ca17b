-- Experience points: awards by people ("xp_events") and once-only awards for
-- finishing a lesson or a self-assessment. "profiles"."xp_total" is their sum,
-- kept by triggers; nothing is ever subtracted.

create table public.xp_events (
  id uuid primary key default gen_random_uuid(),
  student_id uuid not null references public.profiles (id) on delete cascade,
  awarded_by uuid references public.profiles (id) on delete set null,
  amount integer not null check (amount > 0),
  category text not null check (btrim(category) <> ''),
  created_at timestamptz not null default now()
);
create index xp_events_student_id_idx on public.xp_events (student_id);
create index xp_events_awarded_by_idx on public.xp_events (awarded_by);

-- What each completion id is worth. Unknown ids earn nothing.
create table public.completion_rewards (
  kind text not null check (kind in ('lesson', 'assessment')),
  key text not null,
  xp integer not null check (xp > 0),
  primary key (kind, key)
);

insert into public.completion_rewards (kind, key, xp)
select 'lesson', k, 10 from unnest(array[
  'beliefs', 'brain_and_mind', 'reading_and_conceptualizing', 'understanding_strategy',
  'virtual_reading', 'how_to_revise', 'how_to_learn_anything',
  'phonics_game', 'phonics_word_sort', 'phonics_word_builder']) as k
union all
select 'lesson', 'phonics_' || c.category || '_' || n, 10
  from (values ('letter_sounds', 6), ('blends', 9), ('bossy_letters', 3), ('digraphs', 7),
               ('vowel_teams', 9), ('suffixes', 3), ('prefixes', 3)) as c (category, videos),
       generate_series(1, c.videos) as n
union all
select 'lesson', 'reading_reading_' || n, 10 from generate_series(1, 8) as n
union all
select 'assessment', k, 5 from unnest(array[
  'beliefs', 'homework', 'learning_styles', 'listening', 'memory', 'parents_expectations',
  'reading', 'revision', 'spelling', 'teachers_expectations', 'understanding']) as k;

create table public.lesson_completions (
  student_id uuid not null references public.profiles (id) on delete cascade,
  lesson_id text not null,
  xp integer not null check (xp >= 0),
  created_at timestamptz not null default now(),
  primary key (student_id, lesson_id)
);

create table public.assessment_completions (
  student_id uuid not null references public.profiles (id) on delete cascade,
  test_key text not null,
  xp integer not null check (xp >= 0),
  created_at timestamptz not null default now(),
  primary key (student_id, test_key)
);

create function private.add_xp(p_student uuid, p_amount integer) returns void
  language sql volatile
  set search_path = ''
as $$
  update public.profiles set xp_total = xp_total + p_amount where id = p_student and p_amount > 0
$$;

create function private.xp_row_added() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
begin
  if tg_table_name = 'xp_events' then
    perform private.add_xp(new.student_id, new.amount);
  else
    perform private.add_xp(new.student_id, new.xp);
  end if;
  return null;
end
$$;

create trigger xp_events_added after insert on public.xp_events
  for each row execute function private.xp_row_added();
create trigger lesson_completions_added after insert on public.lesson_completions
  for each row execute function private.xp_row_added();
create trigger assessment_completions_added after insert on public.assessment_completions
  for each row execute function private.xp_row_added();

-- The caller's role, or null for a caller without a profile.
create function private.caller_role() returns text
  language sql stable security definer
  set search_path = ''
as $$
  select role from public.profiles where id = auth.uid()
$$;

-- Both award procedures answer with the XP granted now: the reward the first
-- time, 0 for a repeat, an unknown id, a non-student or an anonymous caller
-- (a finished exercise must never fail on its last step).
create function public.award_lesson_completion_xp(p_lesson_id text) returns integer
  language plpgsql security definer
  set search_path = ''
as $$
declare
  reward integer;
  granted integer;
begin
  if auth.uid() is null or private.caller_role() is distinct from 'student' then
    return 0;
  end if;
  select xp into reward from public.completion_rewards where kind = 'lesson' and key = p_lesson_id;
  if reward is null then
    return 0;
  end if;
  insert into public.lesson_completions (student_id, lesson_id, xp)
  values (auth.uid(), p_lesson_id, reward)
  on conflict do nothing
  returning xp into granted;
  return coalesce(granted, 0);
end
$$;

create function public.award_assessment_completion_xp(p_test_key text) returns integer
  language plpgsql security definer
  set search_path = ''
as $$
declare
  reward integer;
  granted integer;
begin
  if auth.uid() is null or private.caller_role() is distinct from 'student' then
    return 0;
  end if;
  select xp into reward from public.completion_rewards where kind = 'assessment' and key = p_test_key;
  if reward is null then
    return 0;
  end if;
  insert into public.assessment_completions (student_id, test_key, xp)
  values (auth.uid(), p_test_key, reward)
  on conflict do nothing
  returning xp into granted;
  return coalesce(granted, 0);
end
$$;

revoke execute on function public.award_lesson_completion_xp(text), public.award_assessment_completion_xp(text)
  from public;
grant execute on function public.award_lesson_completion_xp(text), public.award_assessment_completion_xp(text)
  to anon, authenticated, service_role;
