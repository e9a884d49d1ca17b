-- Classes, rosters, homework and submissions; the student's own journals; the
-- parent-child links; self-assessment answers; the external game's progress.

create table public.classes (
  id uuid primary key default gen_random_uuid(),
  name text not null check (btrim(name) <> ''),
  teacher_id uuid not null references public.profiles (id) on delete cascade,
  created_at timestamptz not null default now()
);
create index classes_teacher_id_idx on public.classes (teacher_id);

create table public.teacher_class_students (
  class_id uuid not null references public.classes (id) on delete cascade,
  student_id uuid not null references public.profiles (id) on delete cascade,
  created_at timestamptz not null default now(),
  primary key (class_id, student_id)
);
create index teacher_class_students_student_id_idx on public.teacher_class_students (student_id);

create table public.homework (
  id uuid primary key default gen_random_uuid(),
  teacher_id uuid not null references public.profiles (id) on delete cascade,
  class_id uuid not null references public.classes (id) on delete cascade,
  title text not null check (btrim(title) <> ''),
  description text,
  due_date date,
  attachment_url text,
  created_at timestamptz not null default now()
);
create index homework_teacher_id_idx on public.homework (teacher_id);
create index homework_class_id_idx on public.homework (class_id);

create table public.homework_submissions (
  homework_id uuid not null references public.homework (id) on delete cascade,
  student_id uuid not null references public.profiles (id) on delete cascade,
  status text not null default 'not_submitted' check (status in ('not_submitted', 'submitted', 'complete')),
  updated_at timestamptz,
  primary key (homework_id, student_id)
);
create index homework_submissions_student_id_idx on public.homework_submissions (student_id);

create table public.vocab_words (
  id uuid primary key default gen_random_uuid(),
  student_id uuid not null references public.profiles (id) on delete cascade,
  word text not null check (btrim(word) <> ''),
  meaning text not null default '',
  example text,
  sees text,
  hears text,
  feels text,
  word_location text,
  speaker text,
  status text default 'in_progress' check (status in ('in_progress', 'mastered')),
  -- null for the student's own words; the assigning teacher or parent otherwise
  assigned_by uuid references public.profiles (id) on delete set null,
  created_at timestamptz not null default now()
);
create index vocab_words_student_id_idx on public.vocab_words (student_id, created_at desc);

create table public.beliefs (
  id uuid primary key default gen_random_uuid(),
  student_id uuid not null references public.profiles (id) on delete cascade,
  title text not null check (btrim(title) <> ''),
  created_at timestamptz not null default now()
);
create index beliefs_student_id_idx on public.beliefs (student_id, created_at desc);

create table public.belief_reasons (
  id uuid primary key default gen_random_uuid(),
  belief_id uuid not null references public.beliefs (id) on delete cascade,
  type text not null check (type in ('past_experience', 'affirmation', 'expectation')),
  body text not null check (btrim(body) <> ''),
  created_at timestamptz not null default now()
);
create index belief_reasons_belief_id_idx on public.belief_reasons (belief_id, created_at desc);

create table public.parent_child_links (
  parent_id uuid not null,
  child_id uuid not null,
  created_at timestamptz not null default now(),
  constraint parent_child_links_pkey primary key (parent_id, child_id),
  constraint parent_child_links_parent_id_fkey foreign key (parent_id)
    references public.profiles (id) on delete cascade,
  constraint parent_child_links_child_id_fkey foreign key (child_id)
    references public.profiles (id) on delete cascade,
  check (parent_id <> child_id)
);
create index parent_child_links_child_id_idx on public.parent_child_links (child_id);

create table public.self_assessment_responses (
  id uuid primary key default gen_random_uuid(),
  student_id uuid not null references public.profiles (id) on delete cascade,
  question_id text not null check (question_id ~ '^[a-z_]+_q[0-9]+$'),
  score integer not null check (score between 1 and 10),
  created_at timestamptz not null default now()
);
create index self_assessment_responses_student_id_idx on public.self_assessment_responses (student_id);

create table public.game_progress (
  user_id uuid primary key references public.profiles (id) on delete cascade,
  unlocked_boards text[] default array['board1'],
  vey_credits numeric default 0,
  updated_at timestamptz not null default now()
);

-- A student who joins a class sees its existing homework as not submitted.
-- Leaving a class keeps the submission history.
create function private.roster_student_added() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
begin
  insert into public.homework_submissions (homework_id, student_id, status)
  select h.id, new.student_id, 'not_submitted'
    from public.homework h
   where h.class_id = new.class_id
  on conflict do nothing;
  return null;
end
$$;

create trigger teacher_class_students_added
  after insert on public.teacher_class_students
  for each row execute function private.roster_student_added();

-- Clear messages for the commonest refusals of roster writes.
create function private.roster_student_check() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
begin
  if not exists (select 1 from public.profiles where id = new.student_id and role = 'student') then
    raise exception 'Only student accounts can be added to a class.' using errcode = '23514';
  end if;
  if exists (select 1 from public.teacher_class_students
              where class_id = new.class_id and student_id = new.student_id) then
    raise exception 'That student is already in this class.' using errcode = '23505';
  end if;
  return new;
end
$$;

create trigger teacher_class_students_check
  before insert on public.teacher_class_students
  for each row execute function private.roster_student_check();

-- Homework always belongs to the teacher of its class.
create function private.homework_teacher_check() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
begin
  if not exists (select 1 from public.classes where id = new.class_id and teacher_id = new.teacher_id) then
    raise exception 'Homework can only be set for your own class.' using errcode = '42501';
  end if;
  return new;
end
$$;

create trigger homework_teacher_check
  before insert or update of teacher_id, class_id on public.homework
  for each row execute function private.homework_teacher_check();

-- A deleted homework (also through a class or account deletion) takes its
-- attachments along, when file storage is installed.
create function private.homework_removed() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
begin
  if to_regprocedure('storage.delete_objects_with_prefix(text, text)') is not null then
    execute 'select storage.delete_objects_with_prefix($1, $2)' using 'homework-attachments', old.id::text || '/';
  end if;
  return null;
end
$$;

create trigger homework_removed
  after delete on public.homework
  for each row execute function private.homework_removed();
